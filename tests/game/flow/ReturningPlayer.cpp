/*
 * Prepares a saved player and drives a start from the splash scene. StoreReturningPlayer() extends
 * the packaged record with played levels and writes it to the preference, so it must run before
 * the start that is to read it. ColdStartToSceneThree() steps frames until the loading screen
 * reports scene 3 or the wait runs out, and returns which it was.
 */
#include "game/flow/ReturningPlayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerData.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

void StoreReturningPlayer(int levels) {
    const std::optional<std::string> seed = platform::Resources::LoadText("GameData/playerdata");
    ASSERT_TRUE(seed);
    std::shared_ptr<PlexaRunnerEngine::PlayerData> player = VortaPlayerData().Deserialize(*seed);
    ASSERT_TRUE(player);
    // Results are appended, so those already in the packaged record stay in front; levels = 2 adds
    // LVL_0001 and LVL_0002.
    if (!player->Levels) player->Levels.emplace();
    for (int number = 1; number <= levels; ++number) {
        auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
        char id[16];
        std::snprintf(id, sizeof id, "LVL_%04d", number);
        result->Id = id;
        result->TimesPlayed = 1;
        player->Levels->push_back(result);
    }
    platform::Prefs::SetString("player", VortaPlayerData().Serialize(player.get()));
}

bool ColdStartToSceneThree(platform::testing::TestWorld& world) {
    constexpr int kSplash = 2;
    constexpr int kGameplayScene = 3;
    constexpr double kMenuWait = 30.0;
    bool inScene3 = false;
    const int token = VortaLoadingManager::OnLoadingScreenFinished.Subscribe(
        [&inScene3](int scene, int) { inScene3 = scene == kGameplayScene; });
    platform::SceneManager::LoadScene(kSplash);
    const double end = platform::Time::unscaledTime() + kMenuWait;
    while (platform::Time::unscaledTime() < end && !inScene3) world.StepFrames(1);
    // The handler holds a reference to the local inScene3, so it must be removed before this
    // function returns.
    VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(token);
    return inScene3;
}

}  // namespace Vorta::testing
