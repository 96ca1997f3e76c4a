/*
 * Holds the chosen language, tells the localisation package which table to use and writes
 * looked-up texts into UI texts. Init takes the language from the settings and loads the fonts;
 * later switches come through ApplyNewLanguage. Language::Default stands for the device's
 * language, both when a table is picked and when the code asks whether the language is Russian,
 * Turkish or Japanese. Each text written here is first spaced if it is Japanese, then given a
 * fitting font.
 */
#include "game/services/VortaLanguageManager.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"
#include "platform/text/Utf8.h"

PLATFORM_REGISTER(Vorta::VortaLanguageManager, "Vorta.VortaLanguageManager") {
    type.Field("CurrentLanguage", &Vorta::VortaLanguageManager::CurrentLanguage);
    type.Field("DefaultFont", &Vorta::VortaLanguageManager::DefaultFont);
    type.Field("RussianFont", &Vorta::VortaLanguageManager::RussianFont);
}

namespace Vorta {

void VortaLanguageManager::Init(bool forceInit) {
    // A repeated unforced call keeps a language switched since the first one, saved or not, and
    // applies it again.
    if (!IsInitialized || forceInit) {
        IsInitialized = true;
        CurrentLanguage = LoadCurrentLanguage();
    }
    ApplyCurrentLanguage();
    // A font already assigned wins; the path is only used for an empty reference.
    if (!DefaultFont) DefaultFont = platform::Resources::Load<platform::Font>(DEFAULT_FONT_PATH);
    if (!RussianFont) RussianFont = platform::Resources::Load<platform::Font>(RUSSIAN_FONT_PATH);
}

std::string VortaLanguageManager::GetTextValue(const std::string& textId) {
    // Localised texts test for this empty result to detect a key without text, so a missing key
    // must not return a placeholder.
    if (textId.empty() || !platform::Localization::HasKey(textId)) return {};
    return SpacedIfJapanese(platform::Localization::Get(textId), true);
}

void VortaLanguageManager::ChangeTextValueByTextId(const std::string& textId,
                                                   platform::Text* textToChange,
                                                   bool applySpacedText) {
    const bool known = !textId.empty() && platform::Localization::HasKey(textId);
    const std::string value =
        known ? SpacedIfJapanese(platform::Localization::Get(textId), applySpacedText) : "";
    if (!textToChange) return;
    textToChange->SetText(value);
    ChangeFontByLanguage(textToChange);
}

void VortaLanguageManager::ChangeTextValue(const std::string& newText, platform::Text* textToChange,
                                           bool applySpacedText) {
    if (!textToChange) return;
    textToChange->SetText(SpacedIfJapanese(newText, applySpacedText));
    ChangeFontByLanguage(textToChange);
}

void VortaLanguageManager::ApplyNewLanguage(Language newLanguage, bool forceApply) {
    if (newLanguage == CurrentLanguage && !forceApply) return;
    // Set before applying, because ApplyCurrentLanguage reads the field.
    CurrentLanguage = newLanguage;
    ApplyCurrentLanguage();
}

Language VortaLanguageManager::LoadCurrentLanguage() {
    VortaGameManager* game = VortaGameManager::Instance();
    // The cast gives null when the settings are of another type, which ends in Default just as a
    // missing manager does.
    auto settings = game ? std::dynamic_pointer_cast<VortaGameSettings>(game->Settings()) : nullptr;
    return settings ? static_cast<Language>(settings->CurrentLanguage) : Language::Default;
}

void VortaLanguageManager::ApplyCurrentLanguage() {
    if (CurrentLanguage == Language::Default) {
        ApplyDefaultLanguage();
        return;
    }
    platform::Localization::SetLanguage(GetLanguageIsoCode(CurrentLanguage));
}

void VortaLanguageManager::ApplyDefaultLanguage() {
    platform::Localization::SetLanguage(GetSystemLanguageIsoCode());
}

std::string VortaLanguageManager::GetSystemLanguageIsoCode() {
    const std::string culture = platform::Localization::DeviceCulture();
    return culture.empty() ? DEFAULT_LANG_ISO : culture;
}

std::string VortaLanguageManager::GetLanguageIsoCode(Language language) {
    // LanguageIsos must follow the order of the Language values. A negative value would become a
    // huge index, so the single comparison covers both ends and gives "en".
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageIsos.size() ? LanguageIsos[index] : DEFAULT_LANG_ISO;
}

std::string VortaLanguageManager::Spaced(const std::string& text) {
    // Split by whole characters, since a blank between the bytes of a Japanese character would
    // break its UTF-8.
    const auto characters = platform::Utf8::Characters(text);
    std::string spaced;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view c = characters[i];
        spaced += c;
        const bool last = i + 1 == characters.size();
        // "ab{0}c" becomes "a b {0} c": no blank follows the brace or the zero, and none follows
        // the final c. The rule holds for zeros outside placeholders too, so "100" becomes "1 00".
        if (!last && c != "{" && c != "0") spaced += ' ';
    }
    return spaced;
}

void VortaLanguageManager::ChangeFontByLanguage(platform::Text* text) {
    if (!text) return;
    // The null test matters when RussianFont did not load: a text without a font would otherwise
    // compare equal to it and count as Russian.
    const bool russian = text->font() && text->font() == RussianFont.Get();
    if (CurrentLanguangeNeedRussianFont()) {
        if (!russian && RussianFont) text->SetFont(RussianFont.Get());
    } else if (russian) {
        text->SetFont(DefaultFont.Get());
    }
}

bool VortaLanguageManager::IsCurrentLanguageRussian() {
    return IsCurrentLanguage(Language::Ru, "ru");
}

bool VortaLanguageManager::IsCurrentLanguageTurkish() {
    return IsCurrentLanguage(Language::Tr, "tr");
}

bool VortaLanguageManager::CurrentLanguangeNeedRussianFont() {
    return IsCurrentLanguageRussian() || IsCurrentLanguageTurkish();
}

bool VortaLanguageManager::IsCurrentLanguageJapanese() {
    return IsCurrentLanguage(Language::Ja, "ja");
}

bool VortaLanguageManager::IsCurrentLanguage(Language language, const char* iso) {
    // Searching for the code inside the culture lets "ru-RU" count as "ru". The same culture code
    // selects the table in ApplyDefaultLanguage, so font and spacing agree with the text.
    if (CurrentLanguage == Language::Default)
        return GetSystemLanguageIsoCode().find(iso) != std::string::npos;
    return CurrentLanguage == language;
}

std::string VortaLanguageManager::SpacedIfJapanese(const std::string& text, bool applySpacedText) {
    return applySpacedText && IsCurrentLanguageJapanese() ? Spaced(text) : text;
}

}  // namespace Vorta
