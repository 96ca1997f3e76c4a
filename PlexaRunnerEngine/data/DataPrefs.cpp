/*
 * Reads and writes one text per preference key, treating an empty key as not stored.
 */
#include "PlexaRunnerEngine/data/DataPrefs.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/storage/Prefs.h"

namespace PlexaRunnerEngine {

std::optional<std::string> DataPrefs::Read(const std::string& prefName, std::string_view owner) {
    bool stored = !prefName.empty() && platform::Prefs::HasKey(prefName);
    Debug::Log("[" + std::string(owner) + "] PlayerPref HasKey : " + prefName + " ----> " +
               (stored ? "True" : "False"));
    // None rather than empty text, so a caller can tell a missing key from one stored as empty.
    if (!stored) return std::nullopt;
    return platform::Prefs::GetString(prefName);
}

void DataPrefs::Write(const std::string& prefName, const std::string& prefValue) {
    if (!prefName.empty()) platform::Prefs::SetString(prefName, prefValue);
}

}  // namespace PlexaRunnerEngine
