#include "game/services/VortaLanguageManager.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(Vorta::VortaLanguageManager, "Vorta.VortaLanguageManager") {
    type.Field("CurrentLanguage", &Vorta::VortaLanguageManager::CurrentLanguage);
    type.Field("DefaultFont", &Vorta::VortaLanguageManager::DefaultFont);
    type.Field("RussianFont", &Vorta::VortaLanguageManager::RussianFont);
}

namespace Vorta {

void VortaLanguageManager::Init(bool forceInit) {
    if (!IsInitialized || forceInit) {
        IsInitialized = true;
        CurrentLanguage = LoadCurrentLanguage();
    }
    ApplyCurrentLanguage();
    if (!DefaultFont) DefaultFont = platform::Resources::Load<platform::Font>(DEFAULT_FONT_PATH);
    if (!RussianFont) RussianFont = platform::Resources::Load<platform::Font>(RUSSIAN_FONT_PATH);
}

std::string VortaLanguageManager::GetTextValue(const std::string& textId) {
    if (textId.empty() || !platform::Localization::HasKey(textId)) return {};
    const std::string text = platform::Localization::Get(textId);
    return IsCurrentLanguageJapanese() ? Spaced(text) : text;
}

void VortaLanguageManager::ApplyNewLanguage(Language newLanguage, bool forceApply) {
    if (newLanguage == CurrentLanguage && !forceApply) return;
    CurrentLanguage = newLanguage;
    ApplyCurrentLanguage();
}

Language VortaLanguageManager::LoadCurrentLanguage() {
    VortaGameManager* game = VortaGameManager::Instance();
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
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageIsos.size() ? LanguageIsos[index] : DEFAULT_LANG_ISO;
}

std::string VortaLanguageManager::Spaced(const std::string& text) {
    std::string spaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        spaced += c;
        const bool last = i + 1 == text.size();
        if (!last && c != '{' && c != '0') spaced += ' ';
    }
    return spaced;
}

bool VortaLanguageManager::IsCurrentLanguageJapanese() {
    if (CurrentLanguage == Language::Default)
        return GetSystemLanguageIsoCode().find("ja") != std::string::npos;
    return CurrentLanguage == Language::Ja;
}

}  // namespace Vorta
