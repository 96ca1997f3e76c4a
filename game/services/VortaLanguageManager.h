#pragma once

#include <array>
#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/services/Language.h"
#include "platform/core/Ref.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace Vorta {

// Chooses the language of the game's texts and looks texts up by key on the localisation
// package; the package holds the tables, this only says which one to load.
class VortaLanguageManager : public PlexaRunnerEngine::Singleton<VortaLanguageManager> {
    PLATFORM_TYPE(VortaLanguageManager, PlexaRunnerEngine::Singleton<VortaLanguageManager>)

    static constexpr const char* DEFAULT_FONT_PATH = "Fonts/Ahkio/Ahkio-Regular";
    static constexpr const char* RUSSIAN_FONT_PATH = "Fonts/ExtLatin/QUILLMARSHHEADLINE-BLACK";
    static constexpr const char* DEFAULT_LANG_ISO = "en";

    bool IsInitialized = false;
    Language CurrentLanguage = Language::Default;
    std::array<std::string, 10> LanguageIsos = {"en", "en", "fr", "it", "ru",
                                                "tr", "es", "pt", "ko", "ja"};
    platform::Ref<platform::Font> DefaultFont;
    platform::Ref<platform::Font> RussianFont;

    // The stored language is read once (or when forced); the current one is applied always.
    virtual void Init(bool forceInit);
    // Empty for an empty id or a key the current language lacks.
    virtual std::string GetTextValue(const std::string& textId);
    // Sets the key's text (empty for an empty id or a missing key) and the language's font;
    // nothing for a missing text.
    virtual void ChangeTextValueByTextId(const std::string& textId, platform::Text* textToChange,
                                         bool applySpacedText);
    virtual void ChangeTextValue(const std::string& newText, platform::Text* textToChange,
                                 bool applySpacedText);
    // Does not save the settings: the settings window stores the language.
    virtual void ApplyNewLanguage(Language newLanguage, bool forceApply);
    // The settings' language, `Default` without settings.
    virtual Language LoadCurrentLanguage();
    virtual void ApplyCurrentLanguage();
    virtual void ApplyDefaultLanguage();
    // The device culture's code when the package has a table for it, else "en".
    virtual std::string GetSystemLanguageIsoCode();
    virtual std::string GetLanguageIsoCode(Language language);
    // A blank after every whole character but the last, an opening brace and the digit zero,
    // so a "{0}" placeholder stays whole and is set apart like a letter.
    virtual std::string Spaced(const std::string& text);
    // Russian and Turkish texts take RussianFont, others get DefaultFont back from it; a text in
    // any other font keeps it.
    virtual void ChangeFontByLanguage(platform::Text* text);
    virtual bool IsCurrentLanguageRussian();
    virtual bool IsCurrentLanguageTurkish();
    virtual bool CurrentLanguangeNeedRussianFont();

  private:
    bool IsCurrentLanguageJapanese();
    // The current language is `language`, or Default on a device whose code contains `iso`.
    bool IsCurrentLanguage(Language language, const char* iso);
    std::string SpacedIfJapanese(const std::string& text, bool applySpacedText);
};

}  // namespace Vorta
