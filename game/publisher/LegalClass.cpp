/*
 * Reads the legal configuration from JSON text into plain dates and addresses. Read first settles
 * whether the document is usable, then takes each value through ReadDate or ReadText. These fall
 * back to 0 or an empty text separately, so one bad value does not spoil the others. An absent key
 * falls back silently, while a bad value is logged through Warn.
 */
#include "game/publisher/LegalClass.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace Vorta {
namespace {

void Warn(const std::string& key, const char* what) {
    platform::Log::Warning("[QXPopup] legal configuration: \"" + key + "\" " + what +
                           "; it reads as unset");
}

int ReadDate(const nlohmann::json& info, const std::string& key) {
    auto it = info.find(key);
    if (it == info.end()) return 0;
    // The parser stores numbers without a minus sign as unsigned, and is_number_integer holds for
    // them too, so this test comes first. 1700000000 is kept; 3000000000 exceeds 2147483647 and
    // reads as 0.
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max()))
            return int(it->get<std::uint64_t>());
        Warn(key, "is outside the date range");
        return 0;
    }
    // Only numbers written with a minus sign get here, so the lower bound alone needs a test.
    if (it->is_number_integer()) {
        const auto value = it->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min()) return int(value);
        Warn(key, "is outside the date range");
        return 0;
    }
    // A number such as 12.0 is a float to the parser and is turned down here too.
    Warn(key, "is not a whole number");
    return 0;
}

std::string ReadText(const nlohmann::json& info, const std::string& key) {
    auto it = info.find(key);
    if (it == info.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    Warn(key, "is not a text");
    return {};
}

}  // namespace

std::optional<LegalClass> LegalClass::Read(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // test below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        platform::Log::Warning("[QXPopup] the legal configuration is not a JSON object");
        return std::nullopt;
    }
    LegalClass result;
    auto legal = document.find("legal");
    if (legal == document.end()) return result;
    if (!legal->is_object()) {
        Warn("legal", "is not an object");
        return result;
    }
    LegalInfo& info = result.legal;
    info.privacyUpdate = ReadDate(*legal, "privacyUpdate");
    info.appleprivacyUpdate = ReadDate(*legal, "appleprivacyUpdate");
    info.touUpdate = ReadDate(*legal, "touUpdate");
    info.appletouUpdate = ReadDate(*legal, "appletouUpdate");
    info.privacyUrl = ReadText(*legal, "privacyUrl");
    info.appleprivacyUrl = ReadText(*legal, "appleprivacyUrl");
    info.touUrl = ReadText(*legal, "touUrl");
    info.appletouUrl = ReadText(*legal, "appletouUrl");
    return result;
}

}  // namespace Vorta
