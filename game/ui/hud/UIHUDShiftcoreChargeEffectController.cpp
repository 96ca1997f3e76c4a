/*
 * Marks the phases of a transformation by swapping the sprite of one image and firing animator
 * triggers, and turns a tap into a transformation at a random position. The phase handlers are
 * driven by events of the device class itself, so they work without the TransformationManager
 * reference. Only the tap reads that reference, which the gauge controller assigns before it calls
 * Init. Sprites and triggers pass through SetEffectSprite and Trigger, so an unset reference skips
 * its step.
 */
#include "game/ui/hud/UIHUDShiftcoreChargeEffectController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/ui/hud/UIHUDTransformController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

// TransformationManager is not registered, because the owning gauge assigns it in code.
PLATFORM_REGISTER(Vorta::UIHUDShiftcoreChargeEffectController,
                  "Vorta.UIHUDShiftcoreChargeEffectController") {
    using Vorta::UIHUDShiftcoreChargeEffectController;
    type.Field("ThisAnimator", &UIHUDShiftcoreChargeEffectController::ThisAnimator);
    type.Field("ChargedEffect", &UIHUDShiftcoreChargeEffectController::ChargedEffect);
    type.Field("HighChargedSprite", &UIHUDShiftcoreChargeEffectController::HighChargedSprite);
    type.Field("MidChargedSprite", &UIHUDShiftcoreChargeEffectController::MidChargedSprite);
    type.Field("LowChargedSprite", &UIHUDShiftcoreChargeEffectController::LowChargedSprite);
    type.Field("PortraitController", &UIHUDShiftcoreChargeEffectController::PortraitController);
    type.Method("RandomTransformation",
                &UIHUDShiftcoreChargeEffectController::RandomTransformation);
}

namespace Vorta {

namespace {

using Device = Vorta::TransformationManager;
using Self = UIHUDShiftcoreChargeEffectController;

constexpr const char* kHeroId = "Kade";
// The levels that teach the device offer no random transformation.
constexpr std::array<std::string_view, 6> kNoRandomLevels = {"LVL_0002", "LVL_0003", "LVL_0004",
                                                             "LVL_0005", "LVL_0010", "LVL_0015"};

// Matches the whole level id exactly, so another level that should refuse the tap needs its full
// id in the list.
bool RandomRefusedHere() {
    const std::string level = VortaPlayerController::CurrentLevelId();
    return std::find(kNoRandomLevels.begin(), kNoRandomLevels.end(), level) !=
           kNoRandomLevels.end();
}

// Without a player manager the hero counts as alive, and this check does not block the tap.
bool HeroIsDying() {
    auto* players = VortaPlayerManager::Instance();
    return players && players->IsDied();
}

}  // namespace

void UIHUDShiftcoreChargeEffectController::BindEvents() {
    Device::OnTransformed.Subscribe(this, &Self::HandleOnTransformed);
    Device::OnTransformationMidTime.Subscribe(this, &Self::HandleOnTransformationMidTime);
    Device::OnTransformationEnding.Subscribe(this, &Self::HandleOnTransformationEnding);
    Device::OnTransformationEnds.Subscribe(this, &Self::HandleOnTransformationEnds);
}

// Mirrors BindEvents pair for pair; a handler added there needs its line here, or it stays
// subscribed.
void UIHUDShiftcoreChargeEffectController::UnBindEvents() {
    Device::OnTransformed.Unsubscribe(this, &Self::HandleOnTransformed);
    Device::OnTransformationMidTime.Unsubscribe(this, &Self::HandleOnTransformationMidTime);
    Device::OnTransformationEnding.Unsubscribe(this, &Self::HandleOnTransformationEnding);
    Device::OnTransformationEnds.Unsubscribe(this, &Self::HandleOnTransformationEnds);
}

void UIHUDShiftcoreChargeEffectController::HandleOnTransformationMidTime() {
    SetEffectSprite(MidChargedSprite.Get());
}

void UIHUDShiftcoreChargeEffectController::HandleOnTransformed(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    Trigger(ANIM_TRIGGER_IN);
    SetEffectSprite(HighChargedSprite.Get());
}

// No sprite is set here, so the "out" trigger fires over the last picture, normally the low one.
// The portrait goes back to the hero, undoing the change RandomTransformation made.
void UIHUDShiftcoreChargeEffectController::HandleOnTransformationEnds(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    Trigger(ANIM_TRIGGER_OUT);
    if (PortraitController) PortraitController->ShowPortrait(kHeroId);
}

void UIHUDShiftcoreChargeEffectController::HandleOnTransformationEnding() {
    SetEffectSprite(LowChargedSprite.Get());
}

void UIHUDShiftcoreChargeEffectController::RandomTransformation() {
    // The type is qualified because the member of the same name hides the class inside this scope.
    Vorta::TransformationManager* device = TransformationManager.Get();
    if (RandomRefusedHere() || HeroIsDying() || !device) return;
    // MidRechargePercentage works as a fraction. With a RechargeTime of 20 and a fraction of 0.5
    // the limit is 10: a charge of 9.9 is refused, exactly 10 goes through.
    if (device->CurrentRechargeTime < device->RechargeTime * device->MidRechargePercentage) return;
    // Drawn once and kept, so that the portrait and the transformation use the same position.
    const auto position = UIHUDTransformController::RandomPosition();
    if (PortraitController)
        PortraitController->ShowPortrait(device->GetCharacterAtPosition(position));
    device->TransformIntoAlien(position, true);
}

void UIHUDShiftcoreChargeEffectController::ShowChargedEffect(bool show) {
    if (ChargedEffect) ChargedEffect->gameObject()->SetActive(show);
}

// Trigger later enables only the animator; in this class the image's object comes back only
// through ShowChargedEffect(true).
void UIHUDShiftcoreChargeEffectController::HideChargedEffect() {
    if (ThisAnimator) ThisAnimator->SetEnabled(false);
    ShowChargedEffect(false);
}

void UIHUDShiftcoreChargeEffectController::Trigger(const char* name) {
    if (!ThisAnimator) return;
    ThisAnimator->SetEnabled(true);
    ThisAnimator->SetTrigger(name);
}

void UIHUDShiftcoreChargeEffectController::SetEffectSprite(platform::Sprite* sprite) {
    if (ChargedEffect && sprite) ChargedEffect->SetSprite(sprite);
}

}  // namespace Vorta
