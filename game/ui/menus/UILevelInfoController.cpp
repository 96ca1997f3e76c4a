/*
 * Shows the window for one level and leads from it into the run. Init stores the current level and
 * the mode flag in LevelId and StartLevelDashAhead; InitControllers, ShowTitleText and StartLevel
 * then work from those fields, so widgets, title and started run agree on one level. Events feed
 * back into the same path: a closing team or upgrade window repeats the whole Init, while a
 * language change redraws only the title.
 */
#include "game/ui/menus/UILevelInfoController.h"

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/menus/LevelTitle.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIImproveShiftcoreController.h"
#include "game/ui/menus/UIRecomendedTeamController.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(Vorta::UILevelInfoController, "Vorta.UILevelInfoController") {
    using Vorta::UILevelInfoController;
    type.Field("LivesController", &UILevelInfoController::LivesController);
    type.Field("WinConditionsController", &UILevelInfoController::WinConditionsController);
    type.Field("RecommendeAliensController", &UILevelInfoController::RecommendeAliensController);
    type.Field("Title", &UILevelInfoController::Title);
    type.Field("TitleFormatKey", &UILevelInfoController::TitleFormatKey);
    type.Method("ClosePopUpButton", &UILevelInfoController::ClosePopUpButton);
    type.Method("StartLevel", &UILevelInfoController::StartLevel);
}

namespace Vorta {

namespace {

// Callers use the result without a null check of their own, because the manager is required here.
VortaGameManager* Game() {
    return platform::Require(VortaGameManager::Instance());
}

// The overload the closing pop-ups call.
constexpr void (UILevelInfoController::*kRefresh)() =
    &UILevelInfoController::HandleOnPopUpDismissed;

}  // namespace

void UILevelInfoController::Init(bool forceLoad) {
    VortaGameManager* game = Game();
    // Both fields are filled before the base Init, so set-up that follows from it already sees
    // this showing's level.
    LevelId = game->GetCurrentLevelId();
    StartLevelDashAhead = game->IsGameplayGameMode();
    UITeamConfigController::Init(forceLoad);
}

void UILevelInfoController::InitControllers(bool forceLoad) {
    // The team panel, the lives and the recommended aliens are reloaded whatever the caller
    // passes; only the objectives follow forceLoad.
    UITeamConfigController::InitControllers(true);
    if (LivesController) LivesController->Init(true);
    if (UIHUDWinConditionsController* objectives = WinConditionsController.Get()) {
        // The objectives widget is told its level before its Init, since Init itself carries no
        // level.
        objectives->LevelId = LevelId;
        objectives->Init(forceLoad);
    }
    if (RecommendeAliensController) RecommendeAliensController->Init(true);
    ShowTitleText();
}

void UILevelInfoController::BindEvents() {
    UITeamConfigController::BindEvents();
    // HandleOnPopUpDismissed is overloaded through the using-declaration in the header, so
    // kRefresh picks the version without arguments. UnBindEvents passes the same pointer, which
    // keeps the two lists matched; an event added here needs its counterpart there.
    UIHUDTeamSelectionController::OnTeamSelectionClosed.Subscribe(this, kRefresh);
    UIImproveAlienController::OnImproveAlienClosed.Subscribe(this, kRefresh);
    UIImproveShiftcoreController::OnImproveShiftcoreClosed.Subscribe(this, kRefresh);
    platform::Localization::LanguageChanged().Subscribe(
        this, &UILevelInfoController::HandleOnChangeLanguage);
}

void UILevelInfoController::UnBindEvents() {
    UITeamConfigController::UnBindEvents();
    UIHUDTeamSelectionController::OnTeamSelectionClosed.Unsubscribe(this, kRefresh);
    UIImproveAlienController::OnImproveAlienClosed.Unsubscribe(this, kRefresh);
    UIImproveShiftcoreController::OnImproveShiftcoreClosed.Unsubscribe(this, kRefresh);
    platform::Localization::LanguageChanged().Unsubscribe(
        this, &UILevelInfoController::HandleOnChangeLanguage);
}

// Closed after a level, the run's scene gives way to the menu.
void UILevelInfoController::ClosePopUp(bool clearQueue) {
    VortaGameManager* game = Game();
    PlexaRunnerEngine::GameMode* mode = game->CurrentGameMode();
    // Without a current mode the window counts as being outside the menu and takes the restart
    // branch.
    if (mode && mode->GameModeType == static_cast<int>(VortaGameModeType::Menu))
        UITeamConfigController::ClosePopUp(clearQueue);
    else
        game->RestartGame();
}

// Goes through the virtual ClosePopUp, so the button gets the same choice between closing and
// restarting, with the queue kept.
void UILevelInfoController::ClosePopUpButton() {
    ClosePopUp(false);
}

void UILevelInfoController::StartLevel() {
    VortaGameManager* game = Game();
    // Set ahead of both branches, because neither RestartLevel nor TapToRun is passed a level.
    game->SetCurrentLevel(LevelId);
    if (StartLevelDashAhead) {
        game->RestartLevel();
        return;
    }
    // At once, without the closing animation: the run starts under this very frame.
    Close(true, nullptr);
    // A window without a manager skips this dismissal and the run still starts.
    if (UIWindowManager* manager = WindowManager.Get()) manager->Dismiss(true, nullptr);
    game->TapToRun(nullptr);
}

void UILevelInfoController::ShowTitleText() {
    LevelTitle::Show(Title.Get(), TitleFormatKey, LevelId);
}

void UILevelInfoController::HandleOnPopUpDismissed() {
    // Repeats the complete set-up, so the level and the mode flag are read afresh along with the
    // team.
    Init(true);
}

void UILevelInfoController::HandleOnChangeLanguage(const std::string&) {
    ShowTitleText();
}

}  // namespace Vorta
