/*
 * Switches a language button between its chosen and unchosen look; both go through one routine, so
 * background and tick change together.
 */
#include "game/ui/menus/UILanguageElementController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UILanguageElementController, "Vorta.UILanguageElementController") {
    using Vorta::UILanguageElementController;
    type.Field("Language", &UILanguageElementController::Language);
    type.Field("BGImage", &UILanguageElementController::BGImage);
    type.Field("Checker", &UILanguageElementController::Checker);
    type.Field("SelectedSprite", &UILanguageElementController::SelectedSprite);
    type.Field("DeSelectedSprite", &UILanguageElementController::DeSelectedSprite);
}

namespace Vorta {

void UILanguageElementController::Select() {
    Show(SelectedSprite.Get(), true);
}

void UILanguageElementController::Deselect() {
    Show(DeSelectedSprite.Get(), false);
}

// The image and the tick are checked separately, so a button lacking one still updates the other.
// The background sprite is passed on unchecked, even when it is null.
void UILanguageElementController::Show(platform::Sprite* background, bool ticked) {
    if (auto* image = BGImage.Get()) image->SetSprite(background);
    if (auto* tick = Checker.Get()) tick->gameObject()->SetActive(ticked);
}

}  // namespace Vorta
