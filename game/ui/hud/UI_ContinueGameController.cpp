/*
 * Runs the choice between continuing and giving up while the game is paused. ContinueLevel starts
 * a routine that takes a life, plays the loss, waits ContinueTime and then calls ContinueLevelEnd
 * to resume. ContinuePulse is shared by both buttons: once a continue has begun, neither reacts
 * until Init clears it. Retry only asks for the level-failed pop-up and leaves the pause in place.
 */
#include "game/ui/hud/UI_ContinueGameController.h"

#include <cmath>
#include <string>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/track/VortaFollowTarget.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UILivesController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::UI_ContinueGameController, "Vorta.UI_ContinueGameController") {
    using Vorta::UI_ContinueGameController;
    type.Field("LivesText", &UI_ContinueGameController::LivesText);
    type.Field("ContinueTime", &UI_ContinueGameController::ContinueTime);
    type.Field("LivesController", &UI_ContinueGameController::LivesController);
    type.Method("ContinueLevel", &UI_ContinueGameController::ContinueLevel);
    type.Method("Retry", &UI_ContinueGameController::Retry);
}

namespace Vorta {

platform::Event<> UI_ContinueGameController::OnContinueGame;

void UI_ContinueGameController::Init(bool forceLoad) {
    UIWindowController::Init(forceLoad);
    ContinuePulse = false;
    platform::Require(VortaGameManager::Instance())->PauseGame(true);
    if (Animator) Animator->SetEnabled(true);
}

void UI_ContinueGameController::InitControllers(bool forceLoad) {
    if (LivesController) LivesController->Init(forceLoad);
    ShowLives();
}

void UI_ContinueGameController::ShowLives() {
    VortaGameManager* game = VortaGameManager::Instance();
    VortaPlayerManager* players = game ? game->VortaPlayerManager() : nullptr;
    // Lives are a float and are rounded to the nearest, so 2.6 reads "x 3"; without a player the
    // text reads "x 0".
    const float lives = players && players->Player() ? players->Player()->Lives : 0.f;
    if (LivesText) LivesText->SetText("x " + std::to_string(int(std::lround(lives))));
}

void UI_ContinueGameController::ContinueLevel() {
    if (ContinuePulse) return;
    // Set before the routine starts, so a second press during the wait cannot take another life.
    ContinuePulse = true;
    StartRoutine(ContinueCoroutine());
}

platform::Routine UI_ContinueGameController::ContinueCoroutine() {
    VortaGameManager* game = VortaGameManager::Instance();
    if (VortaPlayerManager* players = game ? game->VortaPlayerManager() : nullptr)
        players->LoseLives(1);
    if (Animator) Animator->SetTrigger(LOSE_LIFE_ANIMATION_TRIGGER);
    // Read again after LoseLives, so the new count is on screen during the wait.
    ShowLives();
    co_await platform::WaitForSeconds{ContinueTime};
    ContinueLevelEnd();
    co_await platform::NextFrame{};
}

void UI_ContinueGameController::ContinueLevelEnd() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // The run is put back at the checkpoint and the camera restored while still paused; only then
    // does play resume and OnContinueGame go out, with the pop-up closed last.
    game->ContinueLevelFromCheckPoint();
    RestoreCameraPosition();
    game->PauseGame(false);
    OnContinueGame.Raise();
    ClosePopUp(false);
}

void UI_ContinueGameController::RestoreCameraPosition() {
    platform::Camera* camera = platform::Camera::main();
    // Without a main camera, or one that carries a VortaFollowTarget, there is nothing to restore.
    if (auto* follow = camera ? camera->gameObject()->GetComponent<VortaFollowTarget>() : nullptr)
        follow->RestorePosition();
}

void UI_ContinueGameController::Retry() {
    // Giving up is refused once a life is being spent, so the two outcomes cannot overlap.
    if (ContinuePulse) return;
    ShowPopUp(static_cast<int>(VortaPopUpType::LevelFailed), true);
}

}  // namespace Vorta
