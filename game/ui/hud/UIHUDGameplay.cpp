/*
 * Coordinates the run's widgets with the pop-ups that cover them. Pop-ups arrive as shown and
 * dismissed calls, and PauseFlag, SettingsFlag and LevelCompleteFlag carry what happened from one
 * call to the next, deciding whether the window closes, opens or stays as it is. The gauge is
 * switched through HideShiftcore, at once when hiding and by a delayed call to ShowShiftcore when
 * showing. Booster icons come from the playing hero's list, at set-up and again on each gauge
 * show.
 */
#include "game/ui/hud/UIHUDGameplay.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDBoostersController.h"
#include "game/ui/hud/UIHUDCharacterPortraitController.h"
#include "game/ui/hud/UIPauseController.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDGameplay, "Vorta.UIHUDGameplay") {
    using Vorta::UIHUDGameplay;
    type.Field("ScoreboardController", &UIHUDGameplay::ScoreboardController);
    type.Field("WinConditionsController", &UIHUDGameplay::WinConditionsController);
    type.Field("BoostersController", &UIHUDGameplay::BoostersController);
    type.Field("ShiftcoreController", &UIHUDGameplay::ShiftcoreController);
    type.Field("HitPointsController", &UIHUDGameplay::HitPointsController);
    type.Field("CollectibleItemController", &UIHUDGameplay::CollectibleItemController);
    type.Field("SkillController", &UIHUDGameplay::SkillController);
    type.Field("AlienContainer", &UIHUDGameplay::AlienContainer);
    type.Field("PanelFade", &UIHUDGameplay::PanelFade);
    // HideShiftcore schedules and cancels this method by the same string, so a rename has to
    // change all three places.
    type.Method("ShowShiftcore", &UIHUDGameplay::ShowShiftcore);
    type.Method("Pause", &UIHUDGameplay::Pause);
}

namespace Vorta {

namespace {

constexpr int Id(VortaPopUpType type) {
    return static_cast<int>(type);
}

}  // namespace

platform::Event<> UIHUDGameplay::OnUIHUDLoaded;
platform::Event<> UIHUDGameplay::OnShiftcoreEnabled;
platform::Event<bool> UIHUDGameplay::OnShiftcoreHidden;

void UIHUDGameplay::InitControllers(bool forceLoad) {
    if (ScoreboardController) ScoreboardController->Init(forceLoad);
    if (WinConditionsController) WinConditionsController->Init(forceLoad);
    if (BoostersController) BoostersController->Init(forceLoad);
    if (HitPointsController) HitPointsController->Init(forceLoad);
    if (ShiftcoreController) {
        ShiftcoreController->Init(forceLoad);
        // Follows the gauge's Init because it deactivates the gauge's object. It also raises
        // OnShiftcoreHidden(true), so listeners hear that before OnUIHUDLoaded. The portrait and
        // skill button are left alone.
        HideShiftcore(true, true, false);
    }
    if (CollectibleItemController) CollectibleItemController->Init(forceLoad);
    DrawActiveBoosters();
    // Raised last, so a listener finds the widgets initialised and the gauge already hidden.
    OnUIHUDLoaded.Raise();
}

void UIHUDGameplay::OnEnable() {
    UIWindowController::OnEnable();
    // Each enabling lifts a pause ban that a tutorial's start may have left behind.
    CanPauseGame = true;
}

void UIHUDGameplay::BindEvents() {
    UIWindowController::BindEvents();
    UI_ContinueGameController::OnContinueGame.Subscribe(this, &UIHUDGameplay::HandleContinueGame);
    GameTutorialEvent::OnStartTutorialEvent.Subscribe(this,
                                                      &UIHUDGameplay::HandleOnStartTutorialEvent);
    GameTutorialEvent::OnEndTutorialEvent.Subscribe(this, &UIHUDGameplay::HandleOnEndTutorialEvent);
    PlexaRunnerEngine::PlayerState::OnPlayerStateStarted.Subscribe(
        this, &UIHUDGameplay::HandleOnStartDie);
    UIHUDBoostersController::OnBoosterPopUpShowed.Subscribe(
        this, &UIHUDGameplay::HandleOnBoosterPopUpShowed);
    UIPauseController::OnPauseContinue.Subscribe(this, &UIHUDGameplay::HandleOnPauseContinue);
}

void UIHUDGameplay::UnBindEvents() {
    UI_ContinueGameController::OnContinueGame.Unsubscribe(this, &UIHUDGameplay::HandleContinueGame);
    GameTutorialEvent::OnStartTutorialEvent.Unsubscribe(this,
                                                        &UIHUDGameplay::HandleOnStartTutorialEvent);
    GameTutorialEvent::OnEndTutorialEvent.Unsubscribe(this,
                                                      &UIHUDGameplay::HandleOnEndTutorialEvent);
    PlexaRunnerEngine::PlayerState::OnPlayerStateStarted.Unsubscribe(
        this, &UIHUDGameplay::HandleOnStartDie);
    UIHUDBoostersController::OnBoosterPopUpShowed.Unsubscribe(
        this, &UIHUDGameplay::HandleOnBoosterPopUpShowed);
    UIPauseController::OnPauseContinue.Unsubscribe(this, &UIHUDGameplay::HandleOnPauseContinue);
    // The base unbinds last, mirroring BindEvents, where it binds first.
    UIWindowController::UnBindEvents();
}

void UIHUDGameplay::BackButtonPressed(bool thereArePopUpsInQueue) {
    if (!thereArePopUpsInQueue && IsAffectedByBackButton) Pause();
}

void UIHUDGameplay::HideShiftcore(bool hide, bool showAlienContainer, bool backToKade) {
    // The alien team switches at once in both directions, so on a show it appears half a second
    // before the gauge.
    if (showAlienContainer && AlienContainer) AlienContainer->SetActive(!hide);
    if (backToKade) {
        auto* portrait = HitPointsController
                             ? HitPointsController->GetComponent<UIHUDCharacterPortraitController>()
                             : nullptr;
        if (portrait) portrait->ShowPortrait(KADE_ID);
        if (SkillController) SkillController->Hide();
    }
    if (hide) {
        CancelInvoke("ShowShiftcore");
        if (ShiftcoreController) ShiftcoreController->gameObject()->SetActive(false);
    } else {
        Invoke("ShowShiftcore", kShowShiftcoreDelay);
    }
    // On a show this is raised with the request, while the gauge is still waiting;
    // OnShiftcoreEnabled marks the moment the gauge is really active.
    OnShiftcoreHidden.Raise(hide);
}

void UIHUDGameplay::ShowShiftcore() {
    UIHUDShiftcoreController* gauge = ShiftcoreController.Get();
    // The call arrives after a delay, so the gauge is checked again here.
    if (!gauge) return;
    gauge->gameObject()->SetActive(true);
    DrawActiveBoosters();
    OnShiftcoreEnabled.Raise();
    // The gauge's own animator reference is preferred, and the component lookup covers a gauge
    // where it is not set. The object is already active by now, so the trigger reaches an animator
    // that can run.
    platform::Animator* animator =
        gauge->ThisAnimator ? gauge->ThisAnimator.Get() : gauge->GetComponent<platform::Animator>();
    if (animator) animator->SetTrigger(UIHUDShiftcoreController::ANIM_TRIGGER_IN);
}

void UIHUDGameplay::DisableShiftcoreAliens(bool disable) {
    if (AlienContainer) AlienContainer->SetActive(!disable);
}

void UIHUDGameplay::ActiveFade(bool active) {
    if (PanelFade) PanelFade->SetEnabled(active);
}

void UIHUDGameplay::Pause() {
    if (!CanPauseGame) return;
    if (auto* players = VortaPlayerManager::Instance(); players && players->IsDied()) return;
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    if (game && game->IsPaused && !BoostersFlag) return;
    // The HUD closes before the pop-up is requested. PauseFlag is not set here but in
    // ReactToShown, once the pop-up is reported as shown.
    Close(false, nullptr);
    ShowPopUp(Id(VortaPopUpType::Pause), true);
}

// Undoes what ReactToShown did. A visit to the settings runs so: Pause shown sets PauseFlag and
// closes the HUD; Settings dismissed sets SettingsFlag; Pause shown again clears SettingsFlag;
// Pause dismissed opens the HUD and clears PauseFlag. While SettingsFlag is set, a dismissed Pause
// does not open the HUD.
void UIHUDGameplay::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    UIWindowController::HandleOnPopUpDismissed(window);
    if (!window || window->PopUpType == Id(VortaPopUpType::Tutorial)) return;
    const int id = window->PopUpType;
    if (!PauseFlag) {
        // Counterpart of the close in ReactToShown; once the level is completed, the item info
        // pop-up neither closes nor opens the HUD.
        if (id == Id(VortaPopUpType::StoreItemInfo) && !LevelCompleteFlag) Open(false, nullptr);
    } else if (id == Id(VortaPopUpType::QuitWithBoosters) || id == Id(VortaPopUpType::Settings)) {
        SettingsFlag = true;
    } else if (!SettingsFlag && id == Id(VortaPopUpType::Pause)) {
        Open(false, nullptr);
        PauseFlag = false;
    }
}

void UIHUDGameplay::HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) {
    if (window && window->PopUpType != Id(VortaPopUpType::Tutorial))
        ReactToShown(window->PopUpType);
    // The base hears about each window, null and tutorial ones included, but after the flags are
    // updated; on dismissal the base goes first.
    UIWindowController::HandleOnPopUpShowed(window);
}

void UIHUDGameplay::HandleContinueGame() {
    Open(false, nullptr);
}

void UIHUDGameplay::HandleGamePause(bool pause) {
    // The end of a pause does nothing here; the HUD opens again through a dismissed pop-up or the
    // continue event.
    if (pause) Close(false, nullptr);
}

void UIHUDGameplay::HandleOnStartDie(PlexaRunnerEngine::PlayerState* /*state*/) {}

void UIHUDGameplay::DrawActiveBoosters() {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    if (!hero || !BoostersController) return;
    // Icon i waits i times the interval: with three boosters they appear after 0, 0.5 and 1
    // second.
    for (size_t i = 0; i < hero->ActiveBoosters.size(); ++i)
        StartRoutine(ShowBoosterIcon(hero->ActiveBoosters[i], float(i) * kBoosterIconInterval));
}

// The id is taken by value because the routine outlives the loop that starts it; a reference into
// ActiveBoosters could dangle by the time the wait ends.
platform::Routine UIHUDGameplay::ShowBoosterIcon(std::string boosterId, float delay) {
    co_await platform::WaitForSeconds{delay};
    if (BoostersController) BoostersController->ActiveBoosterHudImage(boosterId, true);
}

void UIHUDGameplay::HandleOnBoosterPopUpShowed(bool shown) {
    BoostersFlag = shown;
    // Collapsing the selection requests the gauge again; expanding it changes just the flag that
    // lets Pause through on a paused game.
    if (!shown) HideShiftcore(false, false, false);
}

void UIHUDGameplay::HandleOnPauseContinue() {
    VortaGameManager* game = VortaGameManager::Instance();
    if (game && game->GetCurrentLevelId() == "LVL_0001") return;
    // A gauge already charged gets no new show request, so its intro trigger is not set again
    // after the pause.
    if (ShiftcoreController && ShiftcoreController->IsCharged) return;
    HideShiftcore(false, false, false);
}

void UIHUDGameplay::HandleOnStartTutorialEvent(std::shared_ptr<TutorialData> /*tutorial*/) {
    CanPauseGame = false;
}

void UIHUDGameplay::HandleOnEndTutorialEvent(std::shared_ptr<TutorialData> /*tutorial*/) {
    CanPauseGame = true;
}

void UIHUDGameplay::ReactToShown(int id) {
    if (id == Id(VortaPopUpType::Continue)) Close(false, nullptr);
    if (id == Id(VortaPopUpType::LevelCompleted)) LevelCompleteFlag = true;
    // Set before the test below, so the Pause pop-up itself takes the paused branch: with
    // SettingsFlag clear it reaches the last case and closes the HUD.
    if (id == Id(VortaPopUpType::Pause)) PauseFlag = true;
    if (!PauseFlag) {
        if (id == Id(VortaPopUpType::StoreItemInfo) && !LevelCompleteFlag) Close(false, nullptr);
    } else if (SettingsFlag) {
        // The pause pop-up is back after a sub-window, which ends the detour; the HUD is not
        // closed a second time.
        if (id == Id(VortaPopUpType::Pause)) SettingsFlag = false;
    } else if (id != Id(VortaPopUpType::Settings) && id != Id(VortaPopUpType::QuitWithBoosters)) {
        Close(false, nullptr);
    }
}

}  // namespace Vorta
