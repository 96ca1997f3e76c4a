/*
 * Keeps the charge gauge in step with the device in two ways: events set the picture, the animator
 * trigger and the option panels when a phase changes, while LateUpdate polls the device for the
 * fill amount. IsCharged joins the two, since the event handlers write it and UpdateAction uses it
 * to choose which device value to show. Init fetches the device, and InitControllers hands the
 * same one to the option panels, the charge effect and the crystals, so the fetch has to come
 * first.
 */
#include "game/ui/hud/UIHUDShiftcoreController.h"

#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

// The device reference and IsCharged are left out because Init sets both at run time.
PLATFORM_REGISTER(Vorta::UIHUDShiftcoreController, "Vorta.UIHUDShiftcoreController") {
    using Vorta::UIHUDShiftcoreController;
    type.Field("ThisAnimator", &UIHUDShiftcoreController::ThisAnimator);
    type.Field("FillImage", &UIHUDShiftcoreController::FillImage);
    type.Field("LowChargeSprite", &UIHUDShiftcoreController::LowChargeSprite);
    type.Field("MidChargeSprite", &UIHUDShiftcoreController::MidChargeSprite);
    type.Field("HighChargeSprite", &UIHUDShiftcoreController::HighChargeSprite);
    type.Field("DischargeSprite", &UIHUDShiftcoreController::DischargeSprite);
    type.Field("TransformOptionsController", &UIHUDShiftcoreController::TransformOptionsController);
    type.Field("ChargedEffectController", &UIHUDShiftcoreController::ChargedEffectController);
    type.Field("CrystalsController", &UIHUDShiftcoreController::CrystalsController);
}

namespace Vorta {

namespace {
using Device = Vorta::TransformationManager;
using Self = UIHUDShiftcoreController;
}  // namespace

void UIHUDShiftcoreController::Init(bool forceLoad) {
    auto* game = VortaGameManager::Instance();
    // Without a game manager the device is null, and UpdateAction then returns before touching the
    // fill. It is set ahead of the base Init so that it is in place for the sub-widgets.
    TransformationManager = game ? game->TransformationManager() : nullptr;
    if (!ThisAnimator) ThisAnimator = gameObject()->GetComponent<platform::Animator>();
    // Starts the gauge in recharge mode: the fill reads the recharge value until a charged or
    // transformed event arrives.
    IsCharged = false;
    UIBaseController::Init(forceLoad);
}

void UIHUDShiftcoreController::InitControllers(bool forceLoad) {
    // The gauge's sub-widgets run on the same device.
    if (TransformOptionsController)
        TransformOptionsController->Init(TransformationManager.Get(), forceLoad);
    // This widget's Init takes no device, unlike that of the option panels, so the reference is
    // assigned before Init runs. The crystals below follow the same order.
    if (ChargedEffectController) {
        ChargedEffectController->TransformationManager = TransformationManager;
        ChargedEffectController->Init(forceLoad);
    }
    if (CrystalsController) {
        CrystalsController->TransformationManager = TransformationManager;
        CrystalsController->Init(forceLoad);
    }
}

void UIHUDShiftcoreController::BindEvents() {
    Device::OnShiftcoreMidCharged.Subscribe(this, &Self::HandleOnShiftcoreMidCharged);
    Device::OnShiftcoreHighCharged.Subscribe(this, &Self::HandleOnShiftcoreHighCharged);
    Device::OnShiftcoreCharged.Subscribe(this, &Self::HandleOnShiftcoreCharged);
    Device::OnTransformed.Subscribe(this, &Self::HandleOnTransformed);
    Device::OnTransformationEnds.Subscribe(this, &Self::HandleOnTransformationEnds);
    // Enabling the gauge reuses the mid-charge handler. That handler leaves IsCharged alone, so
    // the fill still shows the device's real progress whatever the picture says.
    UIHUDGameplay::OnShiftcoreEnabled.Subscribe(this, &Self::HandleOnShiftcoreMidCharged);
}

void UIHUDShiftcoreController::UnBindEvents() {
    Device::OnShiftcoreMidCharged.Unsubscribe(this, &Self::HandleOnShiftcoreMidCharged);
    Device::OnShiftcoreHighCharged.Unsubscribe(this, &Self::HandleOnShiftcoreHighCharged);
    Device::OnShiftcoreCharged.Unsubscribe(this, &Self::HandleOnShiftcoreCharged);
    Device::OnTransformed.Unsubscribe(this, &Self::HandleOnTransformed);
    Device::OnTransformationEnds.Unsubscribe(this, &Self::HandleOnTransformationEnds);
    // The mid-charge handler is bound to two events, and each binding needs its own removal.
    UIHUDGameplay::OnShiftcoreEnabled.Unsubscribe(this, &Self::HandleOnShiftcoreMidCharged);
}

void UIHUDShiftcoreController::LateUpdate() {
    UpdateAction(platform::Time::deltaTime());
}

// Reads the fill afresh from the device on each call instead of adding up time, so the delta is
// not needed and missed frames cause no drift. A recharge of 0.4 gives a fill of 0.4, charged but
// not transformed gives 1, and a transformation value of 0.25 gives 0.25.
void UIHUDShiftcoreController::UpdateAction(float /*deltaTime*/) {
    const Device* device = TransformationManager.Get();
    if (!device) return;
    // The device's flag counts only together with IsCharged, so once HandleOnTransformationEnds
    // has cleared IsCharged the fill shows the recharge, whatever the flag says.
    const bool transformed = IsCharged && device->IsTransfromed;
    float fill = 1.f;
    if (!IsCharged)
        fill = device->GetRechargePercentage();
    else if (transformed)
        fill = device->GetTransformationTimePercentage();
    UpdateFillImage(fill, transformed);
}

// Clears all three triggers by name; a trigger constant added to the class has to be added to this
// list as well.
void UIHUDShiftcoreController::ResetTigger() {
    if (!ThisAnimator) return;
    for (const char* trigger : {ANIM_TRIGGER_IN, ANIM_TRIGGER_MID_CHARGED, ANIM_TRIGGER_OUT})
        ThisAnimator->ResetTrigger(trigger);
}

void UIHUDShiftcoreController::HandleOnShiftcoreCharged() {
    // Repeated events do nothing while IsCharged is set. HandleOnTransformed sets it too, so a
    // charged event during a transformation cannot replace the discharge picture.
    if (IsCharged) return;
    IsCharged = true;
    SetFillSprite(HighChargeSprite.Get());
    // False asks for the full option panel; the high-charge handler passes true, which brings in
    // only the background and the glow.
    if (TransformOptionsController) TransformOptionsController->ShowFullChargedOptions(false);
    Trigger(ANIM_TRIGGER_OUT);
}

void UIHUDShiftcoreController::HandleOnShiftcoreMidCharged() {
    Trigger(ANIM_TRIGGER_MID_CHARGED);
    SetFillSprite(MidChargeSprite.Get());
    if (TransformOptionsController) TransformOptionsController->ShowMidChargedOptions();
}

// IsCharged stays false here, so the fill keeps rising under the high picture until
// HandleOnShiftcoreCharged sets it.
void UIHUDShiftcoreController::HandleOnShiftcoreHighCharged() {
    SetFillSprite(HighChargeSprite.Get());
    if (TransformOptionsController) TransformOptionsController->ShowFullChargedOptions(true);
}

void UIHUDShiftcoreController::HandleOnTransformed(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    // A transformation can start from mid charge, before the charged event has set this. Without
    // it the fill would go on showing the recharge instead of the remaining time.
    IsCharged = true;
    Trigger(ANIM_TRIGGER_IN);
    SetFillSprite(DischargeSprite.Get());
    if (TransformOptionsController) TransformOptionsController->ShowTransformedOptions();
}

void UIHUDShiftcoreController::HandleOnTransformationEnds(
    PlexaRunnerEngine::GameCharacter* /*character*/) {
    // Sends the fill back to the recharge value from the next update on.
    IsCharged = false;
    SetFillSprite(LowChargeSprite.Get());
    if (TransformOptionsController) TransformOptionsController->ShowDischargedOptions();
}

void UIHUDShiftcoreController::UpdateFillImage(float amount, bool /*isTransformed*/) {
    if (FillImage) FillImage->SetFillAmount(amount);
}

void UIHUDShiftcoreController::Trigger(const char* name) {
    if (!ThisAnimator) return;
    ThisAnimator->SetEnabled(true);
    ThisAnimator->SetTrigger(name);
}

// An unset sprite keeps the picture of the previous phase.
void UIHUDShiftcoreController::SetFillSprite(platform::Sprite* sprite) {
    if (FillImage && sprite) FillImage->SetSprite(sprite);
}

}  // namespace Vorta
