/*
 * Draws a boss button from its State. SetState stores the new value and UpdateSprite turns it into
 * a sprite and a check mark; initialisation draws the authored State by the same route.
 */
#include "game/ui/hud/UIHUDBossHitButtonController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDBossHitButtonController, "Vorta.UIHUDBossHitButtonController") {
    using Vorta::UIHUDBossHitButtonController;
    type.Field("State", &UIHUDBossHitButtonController::State);
    type.Field("HitButtonImage", &UIHUDBossHitButtonController::HitButtonImage);
    type.Field("Checker", &UIHUDBossHitButtonController::Checker);
    type.Field("HitButtonOn", &UIHUDBossHitButtonController::HitButtonOn);
    type.Field("HitButtonOff", &UIHUDBossHitButtonController::HitButtonOff);
}

namespace Vorta {

void UIHUDBossHitButtonController::InitControllers(bool /*forceLoad*/) {
    UpdateSprite(State);
}

void UIHUDBossHitButtonController::SetState(BossHitButtonState newState) {
    State = newState;
    UpdateSprite(State);
}

void UIHUDBossHitButtonController::UpdateSprite(BossHitButtonState state) {
    // The return comes before the check mark is touched, so without an image the mark keeps its
    // state too.
    if (!HitButtonImage) return;
    // Off is the struck state: it brings the check mark up, and On takes it away.
    const bool hit = state == BossHitButtonState::Off;
    if (Checker) Checker->gameObject()->SetActive(hit);
    HitButtonImage->SetOverrideSprite(hit ? HitButtonOff.Get() : HitButtonOn.Get());
}

}  // namespace Vorta
