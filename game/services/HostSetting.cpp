/*
 * Reads a text asset and cuts it down to its first line without surrounding blanks, giving an
 * empty string when nothing is left.
 */
#include "game/services/HostSetting.h"

#include "platform/core/Resources.h"

namespace Vorta {

std::string HostSetting::Read(const std::string& asset) {
    const std::string text = platform::Resources::LoadText(asset).value_or("");
    // Without a line break, find returns npos and substr keeps the whole text.
    const std::string line = text.substr(0, text.find('\n'));
    // Trimming '\r' as well keeps files with Windows line endings from leaving one at the end.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace Vorta
