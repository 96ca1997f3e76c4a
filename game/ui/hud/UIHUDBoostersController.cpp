/*
 * Runs the booster window through a collapsed phase with a countdown and an expanded phase with
 * the game paused. InitControllers starts the countdown through IsActiveAndNoTouch, Update runs it
 * down and OpenBoosterSelection stops it. The countdown, a game pause and the use button all end
 * in Leave, which raises OnBoosterPopUpOut before the pop-up closes. AnimationFinishedCallback is
 * a single slot shared by opening and closing, so the animation started later replaces the
 * callback of the earlier one.
 */
#include "game/ui/hud/UIHUDBoostersController.h"

#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/ui/hud/UITutorialBooster.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIHUDBoostersController, "Vorta.UIHUDBoostersController") {
    using Vorta::UIHUDBoostersController;
    type.Field("Boosters", &UIHUDBoostersController::Boosters);
    type.Field("AutoCloseTime", &UIHUDBoostersController::AutoCloseTime);
    type.Field("OpenButton", &UIHUDBoostersController::OpenButton);
    type.Field("UseButton", &UIHUDBoostersController::UseButton);
    type.Field("IsPopUp", &UIHUDBoostersController::IsPopUp);
    type.Method("OpenBoosterSelection", &UIHUDBoostersController::OpenBoosterSelection);
    type.Method("UseBoosters", &UIHUDBoostersController::UseBoosters);
}

namespace Vorta {

platform::Event<> UIHUDBoostersController::OnBoosterPopUpOut;
platform::Event<bool> UIHUDBoostersController::OnBoosterPopUpShowed;

namespace {

void PauseTheGame(bool pause) {
    if (VortaGameManager* game = VortaGameManager::Instance()) game->PauseGame(pause);
}

}  // namespace

void UIHUDBoostersController::InitControllers(bool /*forceLoad*/) {
    for (const auto& tile : Boosters) {
        if (!tile) continue;
        // Set before the tile's Init because OpenItemDetails closes the selection through it; a
        // tile without a parent opens the details and leaves the selection standing.
        tile->ParentController = this;
        tile->Init(false);
    }
    // The size of the list decides, null entries included; an empty list starts no countdown.
    if (!Boosters.empty()) IsActiveAndNoTouch = true;
    // Back from the item details: the countdown just started is stopped again and the expansion
    // follows kReopenDelay later. Clearing IsDisplayed makes this happen once, so a later
    // initialisation stays collapsed.
    if (IsDisplayed) {
        Invoke("OpenBoosterSelection", kReopenDelay);
        IsActiveAndNoTouch = false;
        IsDisplayed = false;
    }
}

// A window already on its way out (closed by a pause) is not closed a second time.
void UIHUDBoostersController::Update() {
    if (IsTutorialActive || !IsActiveAndNoTouch || IsClosing()) return;
    AutoCloseTime -= platform::Time::deltaTime();
    // Reaching exactly 0 closes the window: from 3 s with frames of 0.5 s, the sixth frame does
    // it.
    if (AutoCloseTime > 0.f) return;
    // The flag falls before Leave, so the following frames do not close the window again, and the
    // countdown is refilled for the next time it is shown.
    IsActiveAndNoTouch = false;
    AutoCloseTime = kAutoCloseSeconds;
    Leave();
}

void UIHUDBoostersController::BindEvents() {
    UIWindowController::BindEvents();
    VortaGameManager::OnGamePause.Subscribe(this, &UIHUDBoostersController::HandleOnGamePause);
    // UnBindEvents tests the same flag, so IsPopUp must not change between the two calls; if it
    // turned false in between, the tutorial subscriptions would stay behind.
    if (!IsPopUp) return;
    UITutorialBooster::OnBoosterTutorialStart.Subscribe(
        this, &UIHUDBoostersController::HandleOnBoosterTutorialStart);
    UITutorialBooster::OnOpenBoosterTutorial.Subscribe(
        this, &UIHUDBoostersController::HandleOnOpenBoosterTutorial);
    UITutorialBooster::OnSelectRunTutorial.Subscribe(
        this, &UIHUDBoostersController::HandleOnSelectRunTutorial);
}

void UIHUDBoostersController::UnBindEvents() {
    VortaGameManager::OnGamePause.Unsubscribe(this, &UIHUDBoostersController::HandleOnGamePause);
    if (IsPopUp) {
        UITutorialBooster::OnBoosterTutorialStart.Unsubscribe(
            this, &UIHUDBoostersController::HandleOnBoosterTutorialStart);
        UITutorialBooster::OnOpenBoosterTutorial.Unsubscribe(
            this, &UIHUDBoostersController::HandleOnOpenBoosterTutorial);
        UITutorialBooster::OnSelectRunTutorial.Unsubscribe(
            this, &UIHUDBoostersController::HandleOnSelectRunTutorial);
    }
    UIWindowController::UnBindEvents();
}

bool UIHUDBoostersController::CheckForTutorials() {
    return IsPopUp && UIWindowController::CheckForTutorials();
}

void UIHUDBoostersController::Close(bool instantAction, WindowCallback closedCallback) {
    platform::Animator* animator = Animator.Get();
    // Without an animator or a trigger name there is no animation whose end could run the
    // callback, so the window is hidden and the callback raised at once.
    if (instantAction || !animator || CloseTriggerName.empty()) {
        Hide();
        RaiseCloseCallback(closedCallback);
        return;
    }
    // The callback is moved into the stored function because it has to outlive this call. The cast
    // relies on the receiver being this window.
    AnimationFinishedCallback = [callback = std::move(closedCallback)](auto* receiver) {
        auto* window = static_cast<UIHUDBoostersController*>(receiver);
        window->RaiseCloseCallback(callback);
    };
    animator->SetEnabled(true);
    animator->SetTrigger(CloseTriggerName);
}

void UIHUDBoostersController::ClosePopUp(bool clearQueue) {
    UIWindowController::ClosePopUp(clearQueue);
    // Raised on every close, even of a selection that was never expanded, so listeners can get
    // false without a true before it.
    OnBoosterPopUpShowed.Raise(false);
}

void UIHUDBoostersController::OpenBoosterSelection() {
    platform::Animator* animator = Animator.Get();
    // The checks come before the first change, so a refused opening leaves the countdown going and
    // the game unpaused.
    if (!OpenButton || !UseButton || !animator || IsClosing()) return;
    IsActiveAndNoTouch = false;
    OpenButton->SetActive(false);
    UseButton->SetActive(true);
    // The use button is visible at once but stays disabled until the opening animation ends and
    // the callback below enables it, so the boosters cannot be used by a tap halfway through.
    if (platform::Button* use = UseButtonComponent()) use->SetEnabled(false);
    OnBoosterPopUpShowed.Raise(true);
    PauseTheGame(true);
    AnimationFinishedCallback = [](auto* receiver) {
        auto* window = static_cast<UIHUDBoostersController*>(receiver);
        if (platform::Button* use = window->UseButtonComponent()) use->SetEnabled(true);
    };
    animator->SetEnabled(true);
    animator->SetTrigger(kDisplayTrigger);
}

void UIHUDBoostersController::UseBoosters() {
    // Locked first, so that a second tap on the way out does not spend the boosters again.
    if (platform::Button* use = UseButtonComponent()) use->SetInteractable(false);
    PauseTheGame(false);
    if (platform::Animator* animator = Animator.Get()) animator->SetTrigger(kDisplayOutTrigger);
    // Spending precedes Leave, so listeners of OnBoosterPopUpOut find the hero's boosters already
    // added.
    SpendSelectedBoosters();
    Leave();
}

void UIHUDBoostersController::SpendSelectedBoosters() {
    auto* boosters = PlexaRunnerEngine::BoosterManager::Instance();
    if (boosters) boosters->Init(false);
    auto* players = VortaPlayerManager::Instance();
    VortaPlayerController* hero = VortaPlayerController::Playing();
    for (const auto& tile : Boosters) {
        if (!tile || !tile->IsSelected) continue;
        // The engine's manager, the player record and the hero are served in turn, and a missing
        // one skips only its own step.
        if (boosters) boosters->UseBooster(tile->BoosterId);
        if (players) players->RemovePlayerBooster(tile->BoosterId);
        if (hero) hero->AddActiveBooster(tile->BoosterId);
    }
}

void UIHUDBoostersController::HandleOnGamePause(bool pause) {
    // OpenBoosterSelection clears this flag and hides the open button before it pauses the game,
    // so its own pause does not close the window it is expanding.
    if (pause && IsActiveAndNoTouch) HideBoosterSelection(pause);
}

void UIHUDBoostersController::HideBoosterSelection(bool /*pause*/) {
    // An active open button marks the collapsed state, the one in which a pause may close the
    // window.
    if (!IsTutorialActive && OpenButton && OpenButton->activeSelf()) Leave();
}

void UIHUDBoostersController::HandleOnBoosterTutorialStart() {
    // Holds off both the countdown and closing on a pause.
    IsTutorialActive = true;
}

void UIHUDBoostersController::HandleOnOpenBoosterTutorial() {
    OpenBoosterSelection();
}

void UIHUDBoostersController::HandleOnSelectRunTutorial() {
    UseBoosters();
}

void UIHUDBoostersController::Leave() {
    OnBoosterPopUpOut.Raise();
    ClosePopUp(false);
}

platform::Button* UIHUDBoostersController::UseButtonComponent() const {
    platform::GameObject* use = UseButton.Get();
    return use ? use->GetComponent<platform::Button>() : nullptr;
}

}  // namespace Vorta
