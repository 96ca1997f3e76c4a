/*
 * Fills a UI text from its key. Enabling and language switches both run OnChangeLanguage, which
 * lets the language manager write text and font, then upper-cases the result in place.
 */
#include "game/services/VortaLocalizedText.h"

#include <exception>

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Utf8.h"

PLATFORM_REGISTER(Vorta::VortaLocalizedText, "Vorta.VortaLocalizedText") {
    type.Field("ApplySpacedText", &Vorta::VortaLocalizedText::ApplySpacedText);
}

namespace Vorta {

void VortaLocalizedText::OnEnable() {
    FindText();
    OnChangeLanguage();
}

void VortaLocalizedText::OnChangeLanguage() {
    platform::Text* text = FindText();
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    // Tested beforehand because ChangeTextValueByTextId would blank the text for a missing key.
    if (!text || !languages || languages->GetTextValue(localizedKey).empty()) return;
    languages->ChangeTextValueByTextId(localizedKey, text, ApplySpacedText);
    if (!ShowTextInUpperCase || text->text().empty()) return;
    // If the conversion throws, the text keeps the casing already written.
    try {
        text->SetText(platform::Utf8::ToUpperInvariant(text->text()));
    } catch (const std::exception& e) {
        PlexaRunnerEngine::Debug::LogException(e);
    }
}

platform::Text* VortaLocalizedText::FindText() {
    // Kept once found; otherwise each call searches again.
    if (!textObject) textObject = GetComponent<platform::Text>();
    return textObject.Get();
}

}  // namespace Vorta
