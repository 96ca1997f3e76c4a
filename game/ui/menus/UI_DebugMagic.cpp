/*
 * Grants progress and currency through the player manager, then, for unlocks, reloads the menu
 * scene so the change can be seen. The three unlock shortcuts differ only in the level id they
 * pass to one shared routine; the two coin grants change the balance and leave the window open.
 * The game manager and its player and loading managers are required rather than tested for.
 */
#include "game/ui/menus/UI_DebugMagic.h"

#include <memory>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/MenuSection.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UI_DebugMagic, "Vorta.UI_DebugMagic") {
    using Vorta::UI_DebugMagic;
    type.Method("LocalUnLockAllLevels", &UI_DebugMagic::LocalUnLockAllLevels);
    type.Method("AddCoins", &UI_DebugMagic::AddCoins);
    type.Method("AddExperience", &UI_DebugMagic::AddExperience);
    type.Method("Exit", &UI_DebugMagic::Exit);
    // Inherited from the window base class and registered here under this type too.
    type.Method("ClosePopUp", &UI_DebugMagic::ClosePopUp);
}

namespace Vorta {

// Builds a result for the given level alone; opening the levels below it is left to
// AddCompleteLevel, so nothing is stored for them here.
void UI_DebugMagic::UnLockLevelsUntilLevelId(const std::string& levelId) {
    auto level = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    level->Id = levelId;
    level->Stars = 3;
    level->UnlockedStars = {true};
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->VortaPlayerManager())->AddCompleteLevel(level);
    // Comes after the result is stored, so that the reopened map can show it.
    ReloadMenu(static_cast<int>(MenuSection::Map));
}

void UI_DebugMagic::UnLockAllLevels() {
    UnLockLevelsUntilLevelId(LAST_LEVEL_ID);
}

void UI_DebugMagic::UnLockAllA1Levels() {
    UnLockLevelsUntilLevelId(FIRST_ADVENTURE_LAST_LEVEL_ID);
}

void UI_DebugMagic::UnLockAllA2Levels() {
    UnLockLevelsUntilLevelId(SECOND_ADVENTURE_LAST_LEVEL_ID);
}

// A member wrapper around the static call, in line with the other registered methods, which are
// all called on a window.
void UI_DebugMagic::LocalUnLockAllLevels() {
    UnLockAllLevels();
}

void UI_DebugMagic::AddCoins() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->VortaPlayerManager())->AddCoins(GRANTED_AMOUNT);
}

void UI_DebugMagic::AddExperience() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->VortaPlayerManager())->AddHardCoins(GRANTED_AMOUNT);
}

void UI_DebugMagic::Exit() {
    ReloadMenu(static_cast<int>(MenuSection::None));
}

// Takes a MenuSection value as an int; the scene is loaded in Menu mode with no pop-up asked for.
void UI_DebugMagic::ReloadMenu(int sectionToOpen) {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    platform::Require(game->LoadingManager())
        ->ReloadScene(static_cast<int>(VortaGameModeType::Menu), sectionToOpen,
                      static_cast<int>(VortaPopUpType::None), {});
}

}  // namespace Vorta
