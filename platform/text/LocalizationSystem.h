#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/loop/Event.h"

namespace platform {

// The localisation package of one engine: the text table of the active language, loaded by
// ISO code from the text asset Languages/<iso> (a flat JSON object, key -> text), and the
// notice sent to listeners when the language changes. No language is active until one is set.
class LocalizationSystem : public EngineSystem {
  public:
    static constexpr const char* kFolder = "Languages";

    // The current engine's package; null when no engine runs.
    static LocalizationSystem* Current();

    // Loads the language and notifies the listeners, also when it is the active one (a reload).
    // An unknown code or an unreadable table is logged and keeps the active language.
    bool SetLanguage(const std::string& iso);
    const std::string& currentLanguage() const { return language_; }
    // The key itself when the active table lacks it, logged once per key and language.
    std::string Get(const std::string& key);
    bool HasKey(const std::string& key) const { return texts_.contains(key); }
    // Raised with the new language's ISO code.
    Event<const std::string&>& languageChanged() { return languageChanged_; }
    // ISO codes of the tables in the folder, sorted. The folder is packaged, so it is listed once
    // per engine: texts in the device's language ask for it on every write.
    const std::vector<std::string>& AvailableLanguages();

  private:
    static std::optional<std::map<std::string, std::string>> LoadTable(const std::string& iso);

    std::string language_;
    std::map<std::string, std::string> texts_;
    std::set<std::string> reportedMissing_;
    std::optional<std::vector<std::string>> available_;
    Event<const std::string&> languageChanged_;
};

}  // namespace platform
