#pragma once

#include <string>

#include "game/services/VortaLanguageManager.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Text.h"

namespace Vorta {

// Writes a language key's text, with its placeholders filled, through the language manager.
// Nothing without the text or the manager.
class LocalizedText {
  public:
    LocalizedText() = delete;

    template <class... Args>
    static void SetFormatted(platform::Text* text, const std::string& key, const Args&... args) {
        auto* languages = VortaLanguageManager::Instance();
        if (!text || !languages) return;
        languages->ChangeTextValue(
            platform::TextFormat::Format(languages->GetTextValue(key), args...), text, false);
    }
    static void SetById(platform::Text* text, const std::string& key) {
        auto* languages = VortaLanguageManager::Instance();
        if (text && languages) languages->ChangeTextValueByTextId(key, text, false);
    }
};

}  // namespace Vorta
