/*
 * Runs the alien power gauge, from its appearance through recharging to its removal. Show resets
 * the gauge, plays the in animation and lets LateUpdate fill it; Hide stops the filling, plays the
 * out animation and deactivates the container after a delay. IsActive gates the filling, while the
 * container is the animator's own object.
 */
#include "game/ui/hud/UIHUDAlienPowerController.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIHUDAlienPowerController, "Vorta.UIHUDAlienPowerController") {
    using Vorta::UIHUDAlienPowerController;
    type.Field("FillImage", &UIHUDAlienPowerController::FillImage);
    type.Field("RechargeTime", &UIHUDAlienPowerController::RechargeTime);
    type.Field("Animator", &UIHUDAlienPowerController::Animator);
    // Invoke and CancelInvoke refer to this method by name, so the strings must stay the same.
    type.Method("DisableContainer", &UIHUDAlienPowerController::DisableContainer);
}

namespace Vorta {

void UIHUDAlienPowerController::Init(bool forceLoad) {
    if (!Animator)
        Animator = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<platform::Animator>(
            gameObject(), true, false);
    DisableContainer();
    UpdateFillImage();
    CurrentRechargeTime = 0.f;
    UIBaseController::Init(forceLoad);
    IsActive = false;
}

void UIHUDAlienPowerController::LateUpdate() {
    UpdateAction(platform::Time::deltaTime());
}

void UIHUDAlienPowerController::UpdateAction(float deltaTime) {
    if (!IsActive) return;
    // Capped at RechargeTime: with a value of 10, 9.9 plus 0.2 gives 10 and a full gauge.
    CurrentRechargeTime = std::min(RechargeTime, CurrentRechargeTime + deltaTime);
    UpdateFillImage();
}

void UIHUDAlienPowerController::Show() {
    Init(false);
    ShowContainer(true);
    // Set last, because Init clears it.
    IsActive = true;
}

void UIHUDAlienPowerController::Hide() {
    IsActive = false;
    CurrentRechargeTime = 0.f;
    ShowContainer(false);
}

void UIHUDAlienPowerController::ShowContainer(bool show) {
    platform::Animator* animator = Animator.Get();
    if (!animator) return;
    platform::GameObject* container = animator->gameObject();
    if (show) {
        // A hide just before must not take the gauge away again.
        CancelInvoke("DisableContainer");
        // Activated before the trigger is set, since activating an animator's object clears its
        // triggers.
        container->SetActive(true);
        animator->SetTrigger(ANIM_TRIGGER_IN);
        return;
    }
    // An inactive container has no animation to play, but the delayed deactivation is still
    // scheduled.
    if (container->activeInHierarchy()) animator->SetTrigger(ANIM_TRIGGER_OUT);
    Invoke("DisableContainer", kDisableDelay);
}

void UIHUDAlienPowerController::DisableContainer() {
    if (Animator) Animator->gameObject()->SetActive(false);
}

void UIHUDAlienPowerController::UpdateFillImage() {
    // A RechargeTime of zero or less would make the division meaningless, so the fill is left
    // unchanged.
    if (FillImage && RechargeTime > 0.f)
        FillImage->SetFillAmount(CurrentRechargeTime / RechargeTime);
}

}  // namespace Vorta
