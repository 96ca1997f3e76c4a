/*
 * Arranges the option panels around the gauge for each charge phase and tells the option widgets
 * which of them are visible. The phase methods record CurrentState and set the glow sprite, and
 * those for mid charge, full charge and transformation also move the panels through
 * ShowContainers. A hide plays out first: the panels get their trigger at once and are switched
 * off by a delayed call, which a new show cancels. The visibility flags come from the device's
 * options, at Init or through its change event, and reach the widgets through SetOptions and
 * ApplyOptions.
 */
#include "game/ui/hud/UIHUDTransformContainerController.h"

#include <array>

#include "game/aliens/TransformationManager.h"
#include "game/aliens/TransformationManagerOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Routine.h"

PLATFORM_REGISTER(Vorta::UIHUDTransformContainerController,
                  "Vorta.UIHUDTransformContainerController") {
    using Vorta::UIHUDTransformContainerController;
    type.Field("LowChargeSprite", &UIHUDTransformContainerController::LowChargeSprite);
    type.Field("MidChargeSprite", &UIHUDTransformContainerController::MidChargeSprite);
    type.Field("HighChargeSprite", &UIHUDTransformContainerController::HighChargeSprite);
    type.Field("DischargeSprite", &UIHUDTransformContainerController::DischargeSprite);
    type.Field("BackgroundContainer", &UIHUDTransformContainerController::BackgroundContainer);
    type.Field("MidOptionsContainer", &UIHUDTransformContainerController::MidOptionsContainer);
    type.Field("AllOptionsContainer", &UIHUDTransformContainerController::AllOptionsContainer);
    type.Field("GlowContainer", &UIHUDTransformContainerController::GlowContainer);
    type.Field("GlowContainerImage", &UIHUDTransformContainerController::GlowContainerImage);
    type.Field("AlienPowerController", &UIHUDTransformContainerController::AlienPowerController);
    type.Field("TransformOptions", &UIHUDTransformContainerController::TransformOptions);
    type.Field("ShowLeftOption", &UIHUDTransformContainerController::ShowLeftOption);
    type.Field("ShowCenterOption", &UIHUDTransformContainerController::ShowCenterOption);
    type.Field("ShowRightOption", &UIHUDTransformContainerController::ShowRightOption);
    // This name has to stay equal to kDisableAllContainers, the string ShowContainers passes to
    // Invoke.
    type.Method("DisableAllContainers", &UIHUDTransformContainerController::DisableAllContainers);
}

namespace Vorta {

namespace {

constexpr float kArrowDelay = 0.5f;
// The time hidden panels have for their "out" animation; a longer one would be cut off when the
// objects are switched off.
constexpr float kDisableDelay = 1.f;
constexpr const char* kDisableAllContainers = "DisableAllContainers";

// Looks at the whole hierarchy, so a panel that is on but sits under an inactive parent counts as
// inactive.
bool IsActive(const platform::Animator* panel) {
    return panel && panel->gameObject()->activeInHierarchy();
}

void SetActive(platform::Animator* panel, bool active) {
    if (panel) panel->gameObject()->SetActive(active);
}

// Brings a panel in: on, then its trigger.
void Enter(platform::Animator* panel, const char* trigger) {
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->SetTrigger(trigger);
}

// Both arguments are taken by value because the routine outlives the call that starts it, and
// references could dangle across the wait. The option is tested after the wait, right before it is
// used.
platform::Routine SetArrowLater(platform::Ref<UIHUDTransformController> option, bool showed) {
    co_await platform::WaitForSeconds{kArrowDelay};
    if (option) option->SetArrow(showed);
}

}  // namespace

// Stores the device first, since the other Init reads its options and InitControllers passes it
// on.
void UIHUDTransformContainerController::Init(Vorta::TransformationManager* transformationManager,
                                             bool forceLoad) {
    TransformationManager = transformationManager;
    Init(forceLoad);
}

void UIHUDTransformContainerController::Init(bool forceLoad) {
    CurrentState = TransformContainerState::Discharged;
    DisableAllContainers();
    UIBaseController::Init(forceLoad);
    // Runs last, so the device's options overwrite the flags set on the object. Without a device
    // those flags stay in force.
    if (TransformationManager) SetOptions(TransformationManager->Options.get(), false);
}

void UIHUDTransformContainerController::InitControllers(bool /*forceLoad*/) {
    if (TransformOptions.empty()) return;
    // The widgets receive true whatever forceLoad was given here. The visibility flags are applied
    // once all of them have been initialised.
    for (const auto& option : TransformOptions)
        if (option) option->Init(TransformationManager.Get(), true);
    ApplyOptions(false);
}

void UIHUDTransformContainerController::BindEvents() {
    TransformationManager::OnOptionsChanged.Subscribe(
        this, &UIHUDTransformContainerController::HandleOnOptionsChanged);
    TransformationManager::OnDisableTutorialArrows.Subscribe(
        this, &UIHUDTransformContainerController::HideArrows);
}

void UIHUDTransformContainerController::UnBindEvents() {
    TransformationManager::OnOptionsChanged.Unsubscribe(
        this, &UIHUDTransformContainerController::HandleOnOptionsChanged);
    TransformationManager::OnDisableTutorialArrows.Unsubscribe(
        this, &UIHUDTransformContainerController::HideArrows);
}

// Leaves the panels alone: ShowTransformedOptions has already started their hide. Only the glow
// picture changes and the alien power button goes.
void UIHUDTransformContainerController::ShowDischargedOptions() {
    CurrentState = TransformContainerState::Discharged;
    SetGlowSprite(LowChargeSprite.Get());
    if (AlienPowerController) AlienPowerController->Hide();
}

void UIHUDTransformContainerController::ShowMidChargedOptions() {
    CurrentState = TransformContainerState::MidCharged;
    ShowContainers(true, false, true);
    SetGlowSprite(MidChargeSprite.Get());
}

// The gauge calls this twice on the way up: at high charge with true, which adds only background
// and glow and leaves the mid panel standing, then at full charge with false, which swaps the mid
// panel for the full one.
void UIHUDTransformContainerController::ShowFullChargedOptions(bool onlyGlow) {
    CurrentState = TransformContainerState::FullyCharged;
    ShowContainers(true, onlyGlow, false);
    SetGlowSprite(HighChargeSprite.Get());
}

void UIHUDTransformContainerController::ShowTransformedOptions() {
    CurrentState = TransformContainerState::Transformed;
    ShowContainers(false, false, false);
    SetGlowSprite(HighChargeSprite.Get());
    if (AlienPowerController) AlienPowerController->Show();
}

void UIHUDTransformContainerController::HandleOnOptionsChanged(
    const TransformationManagerOptions& options, bool fromTutorial) {
    SetOptions(&options, fromTutorial);
}

// Copies the three flags and keeps no pointer, so the options need not outlive the call. Null
// leaves the current flags as they are.
void UIHUDTransformContainerController::SetOptions(const TransformationManagerOptions* options,
                                                   bool fromTutorial) {
    if (!options) return;
    ShowLeftOption = options->ShowLeftOption;
    ShowCenterOption = options->ShowCenterOption;
    ShowRightOption = options->ShowRightOption;
    ApplyOptions(fromTutorial);
}

// The position in TransformOptions decides which flag applies: 0 is left, 1 is center, 2 is right.
// With left and right set and four widgets in the list, widgets 0 and 2 are shown, while 1 and 3
// are hidden.
void UIHUDTransformContainerController::ApplyOptions(bool fromTutorial) {
    const std::array<bool, 3> shown = {ShowLeftOption, ShowCenterOption, ShowRightOption};
    for (size_t i = 0; i < TransformOptions.size(); ++i) {
        UIHUDTransformController* option = TransformOptions[i].Get();
        if (!option) continue;
        // The index test comes first, so a widget beyond the third is hidden without reading past
        // the array.
        const bool visible = i < shown.size() && shown[i];
        option->SetShowed(visible);
        // The routine is started only while this object is active and enabled; otherwise the arrow
        // keeps its state. An arrow is turned on only for a visible option whose change came from
        // the tutorial.
        if (isActiveAndEnabled()) StartRoutine(SetArrowLater(option, fromTutorial && visible));
    }
}

void UIHUDTransformContainerController::ShowContainers(bool show, bool onlyGlow, bool midCharge) {
    if (!show) {
        // The glow is not in this list: it gets no "out" trigger and stays until the delayed
        // DisableAllContainers switches it off.
        for (platform::Animator* panel :
             {BackgroundContainer.Get(), MidOptionsContainer.Get(), AllOptionsContainer.Get()})
            if (IsActive(panel)) panel->SetTrigger(ANIM_TRIGGER_OUT);
        Invoke(kDisableAllContainers, kDisableDelay);
        return;
    }
    // Panels shown again within the second after a hide stay.
    CancelInvoke(kDisableAllContainers);
    Enter(BackgroundContainer.Get(), ANIM_TRIGGER_IN);
    if (!onlyGlow && !midCharge) {
        Enter(AllOptionsContainer.Get(), ANIM_TRIGGER_IN);
        // The full panel takes the place of the mid one, which goes at once instead of waiting for
        // the delayed call.
        if (IsActive(MidOptionsContainer.Get())) {
            MidOptionsContainer->SetTrigger(ANIM_TRIGGER_OUT);
            SetActive(MidOptionsContainer.Get(), false);
        }
    }
    if (midCharge) Enter(MidOptionsContainer.Get(), ANIM_TRIGGER_IN);
    Enter(GlowContainer.Get(), ANIM_TRIGGER_IN);
}

// Switches the panels off without animation. Init calls it directly for a blank start, and
// ShowContainers reaches it by name after the delay.
void UIHUDTransformContainerController::DisableAllContainers() {
    for (platform::Animator* panel : {MidOptionsContainer.Get(), AllOptionsContainer.Get(),
                                      GlowContainer.Get(), BackgroundContainer.Get()})
        SetActive(panel, false);
}

// Acts at once, without the wait in SetArrowLater, and covers hidden options too.
void UIHUDTransformContainerController::HideArrows() {
    for (const auto& option : TransformOptions)
        if (option) option->SetArrow(false);
}

// An unset sprite keeps the glow picture of the phase before.
void UIHUDTransformContainerController::SetGlowSprite(platform::Sprite* sprite) {
    if (GlowContainerImage && sprite) GlowContainerImage->SetSprite(sprite);
}

}  // namespace Vorta
