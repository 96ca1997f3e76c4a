/*
 * Runs a timed notice from its forced Init to the destruction of its object. Init marks it active,
 * and from then on Update counts AutoHideTime down each frame through LifetimeRanOut. Subclasses
 * supply their wording through LoadMission.
 */
#include "game/ui/hud/UIMissionController.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIMissionController, "Vorta.UIMissionController") {
    using Vorta::UIMissionController;
    type.Field("MissionText", &UIMissionController::MissionText);
    type.Field("Animator", &UIMissionController::Animator);
    type.Field("SFX", &UIMissionController::SFX);
    type.Field("IdleTriggerName", &UIMissionController::IdleTriggerName);
    type.Field("OutTriggerName", &UIMissionController::OutTriggerName);
    type.Field("AutoHideTime", &UIMissionController::AutoHideTime);
    type.Field("IsActive", &UIMissionController::IsActive);
}

namespace Vorta {

void UIMissionController::Update() {
    if (LifetimeRanOut()) Destroy(gameObject());
}

void UIMissionController::Init(bool forceLoad) {
    if (!forceLoad) return;
    IsActive = true;
    // The text is filled before the base Init leads to InitControllers, which starts the in
    // animation.
    LoadMission();
    if (SFX) PlaySoundEffect(SFX.Get());
    UIBaseController::Init(true);
}

void UIMissionController::InitControllers(bool /*forceLoad*/) {
    if (!Animator) Animator = gameObject()->GetComponentInChildren<platform::Animator>(true);
    FireTrigger(IdleTriggerName);
}

bool UIMissionController::LifetimeRanOut() {
    if (!IsActive) return false;
    // The field itself is the countdown, so its starting value is used up. With 3 s and frames of
    // 0.5 s the sixth frame reaches 0, which already counts as run out.
    AutoHideTime -= platform::Time::deltaTime();
    if (AutoHideTime > 0.f) return false;
    // Cleared so that the end is reported once, even if Update runs again.
    IsActive = false;
    return true;
}

void UIMissionController::FireTrigger(const std::string& trigger) {
    if (!Animator) return;
    // Enabled first, since a disabled animator would not play the trigger.
    Animator->SetEnabled(true);
    Animator->SetTrigger(trigger);
}

}  // namespace Vorta
