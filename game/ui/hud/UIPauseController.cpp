/*
 * Runs the pause window: it stops the run when shown and either resumes, restarts or quits it.
 * Init fills the panels for the current level and then pauses. Continue closes the window and
 * resumes, after the out animation if there is one; Restart and GoToMenu share RestartOrQuit,
 * which leaves through LeaveLevel or hands over to a confirmation when boosters are active. While
 * settings are open the window is only hidden, and saving or dismissing them brings it back.
 */
#include "game/ui/hud/UIPauseController.h"

#include <string>

#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/progression/ChestManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "game/ui/hud/UIScoreController.h"
#include "game/ui/menus/UIHUDDailyChallengeController.h"
#include "game/ui/menus/UILevelStarsController.h"
#include "game/ui/menus/UISettingsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/CanvasGroup.h"

PLATFORM_REGISTER(Vorta::UIPauseController, "Vorta.UIPauseController") {
    using Vorta::UIPauseController;
    type.Field("StarsController", &UIPauseController::StarsController);
    type.Field("WinConditionsController", &UIPauseController::WinConditionsController);
    type.Field("CoinsController", &UIPauseController::CoinsController);
    type.Field("DailyChallengeController", &UIPauseController::DailyChallengeController);
    type.Field("ScoreController", &UIPauseController::ScoreController);
    type.Field("CloseWithAnimation", &UIPauseController::CloseWithAnimation);
    type.Field("ExitWithAnimation", &UIPauseController::ExitWithAnimation);
    type.Method("Continue", &UIPauseController::Continue);
    type.Method("Restart", &UIPauseController::Restart);
    type.Method("GoToMenu", &UIPauseController::GoToMenu);
    type.Method("OpenSettings", &UIPauseController::OpenSettings);
}

namespace Vorta {

namespace {

constexpr int Id(VortaPopUpType type) {
    return static_cast<int>(type);
}

void ResumeGame() {
    platform::Require(VortaGameManager::Instance())->PauseGame(false);
}

}  // namespace

platform::Event<> UIPauseController::OnPauseContinue;
platform::Event<bool, bool> UIPauseController::OnRestartQuit;

// Works without the window, so it can run from a close callback that captures only the choice
// made. Each branch does its resets before the call that leaves the level: quitting restores base
// attack and defence, restarting clears the chest rewards and the chests collected.
void UIPauseController::LeaveLevel(bool toMenu) {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    if (toMenu) {
        if (VortaCharacterManager* characters = game->VortaCharacterManager())
            characters->RestoreBaseAttackAndDefense();
        game->QuitLevel();
        return;
    }
    if (ChestManager* chests = game->ChestManager()) chests->CleanRewardList();
    if (Vorta::VortaScoreManager* score = game->VortaScoreManager()) score->RemoveChestsCollected();
    game->RestartLevel();
}

// An instant close hides the window's own part, which the next showing brings back.
void UIPauseController::Init(bool forceLoad) {
    UIWindowController::Init(forceLoad);
    if (Animator) Animator->gameObject()->SetActive(true);
    // Undoes a hiding left from an earlier showing, such as one that went to the settings.
    SetHidden(false);
    Pause();
}

void UIPauseController::InitControllers(bool) {
    // Read on each Init, so a window used again shows the level now being played.
    const std::string levelId =
        platform::Require(VortaGameManager::Instance())->GetCurrentLevelId();
    // A star display without a level counts none.
    if (UILevelStarsController* stars = StarsController.Get()) {
        stars->LevelId = levelId;
        stars->Init(true);
    }
    if (UIHUDWinConditionsController* objectives = WinConditionsController.Get()) {
        // Written even when an id is already there, because the objectives list keeps any id that
        // is not empty. The forced Init then rebuilds it for this level.
        objectives->LevelId = levelId;
        objectives->Init(true);
    }
    if (CoinsController) CoinsController->Init(true);
    if (DailyChallengeController) DailyChallengeController->Init(true);
    if (ScoreController) ScoreController->Init(true);
}

void UIPauseController::BindEvents() {
    UISettingsController::OnSave.Subscribe(this, &UIPauseController::SaveAndClose);
}

void UIPauseController::UnBindEvents() {
    UISettingsController::OnSave.Unsubscribe(this, &UIPauseController::SaveAndClose);
}

void UIPauseController::ClosePopUp(bool clearQueue) {
    // The base call goes first because IsClosing, read just below, tells whether it has started an
    // out animation.
    UIWindowController::ClosePopUp(clearQueue);
    UIWindowManager* manager = WindowManager.Get();
    // Hidden or dismissed already: there is no out animation to wait for.
    if (!manager || !manager->IsClosing) {
        ResumeGame();
        return;
    }
    // The run stays paused until the out animation ends. The callback captures nothing and works
    // on the receiver it is given, so it does not need this window to be alive; it also has to
    // dismiss the manager itself.
    manager->AnimationFinishedCallback = [](PlexaRunnerEngine::AnimatorCallbackReceiver* root) {
        ResumeGame();
        static_cast<UIWindowManager*>(root)->Dismiss(false, nullptr);
    };
}

// The settings window may go without saving (its close button, the back key): the pause window
// must not stay unseen and let touches through to a paused run.
void UIPauseController::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    UIWindowController::HandleOnPopUpDismissed(window);
    // After a save SaveAndClose may have shown the window already; a second call just sets the
    // same values again. Other pop-ups leave the visibility alone.
    if (window && window->PopUpType == Id(VortaPopUpType::Settings)) SetHidden(false);
}

void UIPauseController::Continue() {
    OnPauseContinue.Raise();
    // The flag asks for an animation while Close takes whether to be instant, hence the negation.
    // The callback leads to ClosePopUp, which resumes the run.
    Close(!CloseWithAnimation, [](UIWindowController* window) { window->ClosePopUp(true); });
}

void UIPauseController::Restart() {
    RestartOrQuit(false);
}

void UIPauseController::GoToMenu() {
    RestartOrQuit(true);
}

void UIPauseController::RestartOrQuit(bool toMenu) {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    // Without a playing hero, or with no active boosters, there is nothing to confirm and the
    // level is left directly.
    if (hero && !hero->ActiveBoosters.empty()) {
        // The confirmation listens from the moment it is shown.
        ShowPopUp(Id(VortaPopUpType::QuitWithBoosters), false);
        // Passes the choice and the animation flag to the confirmation and returns with this
        // window still open. Restart sends false as the first value, GoToMenu true.
        OnRestartQuit.Raise(toMenu, ExitWithAnimation);
        return;
    }
    // The choice is captured by value, since the callback may run after this method has returned.
    Close(!ExitWithAnimation, [toMenu](UIWindowController*) { LeaveLevel(toMenu); });
}

void UIPauseController::OpenSettings() {
    // The canvas group is reached through the window manager, so without one the window could not
    // be hidden, and the settings are not opened.
    if (!WindowManager) return;
    SetHidden(true);
    ShowPopUp(Id(VortaPopUpType::Settings), false);
}

void UIPauseController::SaveAndClose() {
    SetHidden(false);
}

void UIPauseController::Pause() {
    platform::Require(VortaGameManager::Instance())->PauseGame(true);
}

void UIPauseController::SetHidden(bool hidden) {
    UIWindowManager* manager = WindowManager.Get();
    auto* group = manager ? manager->GetComponent<platform::CanvasGroup>() : nullptr;
    if (!group) return;
    // Alpha alone would leave an invisible window catching touches, so raycast blocking changes
    // with it. The object stays active, and hiding does not resume the run.
    group->SetAlpha(hidden ? 0.f : 1.f);
    group->SetBlocksRaycasts(!hidden);
}

}  // namespace Vorta
