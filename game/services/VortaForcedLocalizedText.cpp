/*
 * Gives a localised text a last resort when its key has no table text. Each refresh asks the
 * language manager for the key: an empty answer shows one of the strings configured here, anything
 * else goes to the base class.
 */
#include "game/services/VortaForcedLocalizedText.h"

#include "game/services/VortaLanguageManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/device/DeviceInfo.h"

PLATFORM_REGISTER(Vorta::VortaForcedLocalizedText, "Vorta.VortaForcedLocalizedText") {
    type.Field("EN_TEXT", &Vorta::VortaForcedLocalizedText::EN_TEXT);
    type.Field("PT_TEXT", &Vorta::VortaForcedLocalizedText::PT_TEXT);
    type.Field("ES_TEXT", &Vorta::VortaForcedLocalizedText::ES_TEXT);
    type.Field("FR_TEXT", &Vorta::VortaForcedLocalizedText::FR_TEXT);
    type.Field("IT_TEXT", &Vorta::VortaForcedLocalizedText::IT_TEXT);
    type.Field("JA_TEXT", &Vorta::VortaForcedLocalizedText::JA_TEXT);
    type.Field("RU_TEXT", &Vorta::VortaForcedLocalizedText::RU_TEXT);
    type.Field("TR_TEXT", &Vorta::VortaForcedLocalizedText::TR_TEXT);
    type.Field("KO_TEXT", &Vorta::VortaForcedLocalizedText::KO_TEXT);
}

namespace Vorta {

void VortaForcedLocalizedText::OnChangeLanguage() {
    platform::Text* text = FindText();
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    // An empty key also yields an empty value, so it takes the fallback too.
    if (text && languages && languages->GetTextValue(localizedKey).empty()) {
        // The device's language decides, not the game's: with the game in French on an Italian
        // phone, a missing key shows IT_TEXT.
        text->SetText(GetAlternativeText(platform::DeviceInfo::language()));
        return;
    }
    VortaLocalizedText::OnChangeLanguage();
}

std::string VortaForcedLocalizedText::GetAlternativeText(const std::string& deviceLanguage) {
    const std::pair<const char*, const std::string*> fallbacks[] = {
        {"fr", &FR_TEXT}, {"it", &IT_TEXT}, {"ja", &JA_TEXT}, {"ko", &KO_TEXT},
        {"pt", &PT_TEXT}, {"ru", &RU_TEXT}, {"es", &ES_TEXT}, {"tr", &TR_TEXT}};
    // The match is exact: "pt" finds PT_TEXT, while a longer code falls through to English.
    for (const auto& [iso, fallback] : fallbacks)
        if (deviceLanguage == iso) return *fallback;
    return EN_TEXT;
}

}  // namespace Vorta
