/*
 * Waits for the splash mode to report its start, then tracks the launch, unloads unused assets and
 * sends the player on. The choice of scene rests on one question to the player manager: whether
 * there is a record for the first level. The subscription begins when the object is enabled.
 */
#include "game/flow/VortaSplashManager.h"

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/flow/MenuSection.h"
#include "game/flow/SceneEnum.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/VortaStoryGameMode.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaSplashManager, "Vorta.VortaSplashManager") {}

namespace Vorta {

using PlexaRunnerEngine::GameMode;

void VortaSplashManager::BindEvents() {
    GameMode::OnGameModeStarted.Subscribe(this, &VortaSplashManager::HandleOnSplashLoadingFinished);
}

void VortaSplashManager::UnBindEvents() {
    GameMode::OnGameModeStarted.Unsubscribe(this,
                                            &VortaSplashManager::HandleOnSplashLoadingFinished);
}

void VortaSplashManager::HandleOnSplashLoadingFinished(GameMode* gameMode) {
    // The event is shared by the game modes, so other kinds are dropped here; otherwise the menu
    // or a level starting would track a launch and switch scenes again.
    if (!gameMode || gameMode->GameModeType != static_cast<int>(VortaGameModeType::Splash)) return;
    platform::Require(platform::Require(VortaGameManager::Instance())->VortaAnalyticsManager())
        ->TrackGameLaunch();
    // Done before the next scene is requested, so what only the splash used can go first.
    platform::Resources::UnloadUnusedAssets();
    ContinueLoading();
}

void VortaSplashManager::ContinueLoading() {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    Vorta::VortaPlayerManager* players = game->VortaPlayerManager();
    // Without a player manager the player is treated as new and gets the intro.
    if (players && players->GetLevelPlayerData(FIRST_LEVEL_ID)) {
        platform::Require(game->LoadingManager())
            ->SwitchScene(static_cast<int>(SceneEnum::Gameplay), false,
                          static_cast<int>(VortaGameModeType::Menu),
                          static_cast<int>(MenuSection::None),
                          static_cast<int>(VortaPopUpType::None), {});
        return;
    }
    // The story is handed the mode and level that come after it, so a new player reaches the first
    // level without passing through the menu.
    VortaStoryGameMode::ShowStoryScene(
        FIRST_STORY_ID, static_cast<int>(VortaGameModeType::Gameplay), FIRST_LEVEL_ID);
}

}  // namespace Vorta
