/*
 * Turns the transformation events of the device class into calls of SetCrystalsSprite, where one
 * pointer decides both the picture and the visibility of the crystals. The class keeps no phase of
 * its own, so each event simply replaces the look the one before it left. An unset phase sprite
 * therefore hides the crystals during that phase, whereas the gauge and the charge effect would
 * keep their previous picture.
 */
#include "game/ui/hud/UIHUDShiftcoreCrystalsController.h"

#include "game/aliens/TransformationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDShiftcoreCrystalsController,
                  "Vorta.UIHUDShiftcoreCrystalsController") {
    using Vorta::UIHUDShiftcoreCrystalsController;
    type.Field("Crystals", &UIHUDShiftcoreCrystalsController::Crystals);
    type.Field("HighChargedSprite", &UIHUDShiftcoreCrystalsController::HighChargedSprite);
    type.Field("MidChargedSprite", &UIHUDShiftcoreCrystalsController::MidChargedSprite);
    type.Field("LowChargedSprite", &UIHUDShiftcoreCrystalsController::LowChargedSprite);
}

namespace Vorta {

namespace {
using Device = Vorta::TransformationManager;
using Self = UIHUDShiftcoreCrystalsController;
}  // namespace

void UIHUDShiftcoreCrystalsController::BindEvents() {
    Device::OnTransformed.Subscribe(this, &Self::HandleOnTransformed);
    Device::OnTransformationMidTime.Subscribe(this, &Self::HandleOnTransformationMidTime);
    Device::OnTransformationEnding.Subscribe(this, &Self::HandleOnTransformationEnding);
    Device::OnTransformationEnds.Subscribe(this, &Self::HandleOnTransformationEnds);
}

// Has to list the same event and handler pairs as BindEvents, or a handler stays subscribed.
void UIHUDShiftcoreCrystalsController::UnBindEvents() {
    Device::OnTransformed.Unsubscribe(this, &Self::HandleOnTransformed);
    Device::OnTransformationMidTime.Unsubscribe(this, &Self::HandleOnTransformationMidTime);
    Device::OnTransformationEnding.Unsubscribe(this, &Self::HandleOnTransformationEnding);
    Device::OnTransformationEnds.Unsubscribe(this, &Self::HandleOnTransformationEnds);
}

void UIHUDShiftcoreCrystalsController::HandleOnTransformationMidTime() {
    SetCrystalsSprite(MidChargedSprite.Get());
}

void UIHUDShiftcoreCrystalsController::HandleOnTransformed(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    SetCrystalsSprite(HighChargedSprite.Get());
}

void UIHUDShiftcoreCrystalsController::HandleOnTransformationEnds(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    // Null does two jobs: it switches the crystals off and replaces the override, so no picture of
    // the finished transformation stays set.
    SetCrystalsSprite(nullptr);
}

void UIHUDShiftcoreCrystalsController::HandleOnTransformationEnding() {
    SetCrystalsSprite(LowChargedSprite.Get());
}

// Applies one sprite to the whole ring, so the crystals cannot show different phases.
void UIHUDShiftcoreCrystalsController::SetCrystalsSprite(platform::Sprite* sprite) {
    for (const auto& crystal : Crystals) {
        // Empty slots in the list are allowed and skipped.
        if (!crystal) continue;
        crystal->gameObject()->SetActive(sprite != nullptr);
        crystal->SetOverrideSprite(sprite);
    }
}

}  // namespace Vorta
