/*
 * Presents the next level to play and opens its information pop-up. Init stores the level's id and
 * record before the base Init, since InitControllers passes the id to the objectives and the title
 * needs both. ShowLevelInfo hides the main menu and opens the pop-up for the same id; the
 * dismissal handler brings the menu back. A language change only rewrites the title.
 */
#include "game/ui/menus/UIHUDLevelDetailsController.h"

#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "game/ui/menus/LevelTitle.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(Vorta::UIHUDLevelDetailsController, "Vorta.UIHUDLevelDetailsController") {
    using Vorta::UIHUDLevelDetailsController;
    type.Field("Title", &UIHUDLevelDetailsController::Title);
    type.Field("LevelTitleFormatKey", &UIHUDLevelDetailsController::LevelTitleFormatKey);
    type.Field("WinConditionsController", &UIHUDLevelDetailsController::WinConditionsController);
    type.Method("ShowLevelInfo", &UIHUDLevelDetailsController::ShowLevelInfo);
}

namespace Vorta {

using PlexaRunnerEngine::PopUpManager;

void UIHUDLevelDetailsController::Init(bool forceLoad) {
    // An unforced repeat keeps the level chosen earlier, even if the next level to play has since
    // changed.
    if (IsInitialized() && !forceLoad) return;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    LevelManager = game->VortaLevelManager();
    LevelId = game->GetNextLevelIdToPlay();
    LoadLevelDetails(LevelId);
    UIBaseController::Init(forceLoad);
}

void UIHUDLevelDetailsController::LoadLevelDetails(const std::string& levelId) {
    // Without a level manager the record becomes null, and InitLevelDetails then leaves the title
    // untouched.
    LevelData = LevelManager ? LevelManager->GetLevel(levelId) : nullptr;
}

void UIHUDLevelDetailsController::InitControllers(bool forceLoad) {
    if (auto* objectives = WinConditionsController.Get()) {
        // The id has to be in place before the objectives' Init, so that they initialise for this
        // level.
        objectives->LevelId = LevelId;
        objectives->Init(forceLoad);
    }
    InitLevelDetails();
}

void UIHUDLevelDetailsController::InitLevelDetails() {
    // The record only decides whether a title is written; the text itself is built from the format
    // key and the id.
    if (!LevelData || !LevelManager) return;
    LevelTitle::Show(Title.Get(), LevelTitleFormatKey, LevelId);
}

void UIHUDLevelDetailsController::BindEvents() {
    // Each subscription made here is undone in UnBindEvents with the same object and method, so
    // the two lists must be changed together.
    PopUpManager::OnPopUpDismissed.Subscribe(this,
                                             &UIHUDLevelDetailsController::HandleOnPopUpDismissed);
    platform::Localization::LanguageChanged().Subscribe(
        this, &UIHUDLevelDetailsController::HandleOnChangeLanguage);
}

void UIHUDLevelDetailsController::UnBindEvents() {
    platform::Localization::LanguageChanged().Unsubscribe(
        this, &UIHUDLevelDetailsController::HandleOnChangeLanguage);
    PopUpManager::OnPopUpDismissed.Unsubscribe(
        this, &UIHUDLevelDetailsController::HandleOnPopUpDismissed);
}

void UIHUDLevelDetailsController::ShowLevelInfo() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // The menu is optional: outside a menu game mode the pop-up is still opened.
    if (VortaMenuGameMode* menu = game->CurrentMenuGameMode()) menu->HideMainMenu();
    // Set before the pop-up is shown, so that the game's current level is already this one when it
    // opens.
    game->SetCurrentLevel(LevelId);
    platform::Require(game->PopUpManager())
        ->Show(static_cast<int>(VortaPopUpType::LevelInfo), false);
}

void UIHUDLevelDetailsController::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    // The event also reports other pop-ups; only closing the level information may bring the menu
    // back.
    if (!window || window->PopUpType != static_cast<int>(VortaPopUpType::LevelInfo)) return;
    VortaGameManager* game = VortaGameManager::Instance();
    VortaMenuGameMode* menu = game ? game->CurrentMenuGameMode() : nullptr;
    UIWindowController* mainWindow = menu ? menu->UIHUDMainMenu.Get() : nullptr;
    if (!mainWindow) return;
    // A main window of another type has no menu controller to ask, so it goes straight to being
    // opened.
    auto* mainMenu = dynamic_cast<UIHUDMenu*>(mainWindow);
    // While the menu controller is showing, the main window is left alone instead of being opened
    // over it.
    if (mainMenu && mainMenu->MenuController && mainMenu->MenuController->IsShowed) return;
    mainWindow->Open(false, nullptr);
}

void UIHUDLevelDetailsController::HandleOnChangeLanguage(const std::string& /*language*/) {
    // The level stays the same, so only the title is written again; the objectives are not
    // initialised from here.
    InitLevelDetails();
}

}  // namespace Vorta
