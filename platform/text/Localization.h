#pragma once

#include <string>
#include <vector>

#include "platform/loop/Event.h"

namespace platform {

// The localisation package as the game reaches it: texts by key in the active language,
// switching the language by ISO code with a notice to listeners, and the phone's culture.
// Works on the current engine's LocalizationSystem; without an engine, lookups give the key.
class Localization {
  public:
    static bool SetLanguage(const std::string& iso);
    // Empty until a language is set.
    static std::string CurrentLanguage();
    static std::string Get(const std::string& key);
    static bool HasKey(const std::string& key);
    // Raised with the new ISO code after every successful SetLanguage.
    static Event<const std::string&>& LanguageChanged();
    // The phone's language code when a table exists for it, else empty.
    static std::string DeviceCulture();
    static std::vector<std::string> AvailableLanguages();
};

}  // namespace platform
