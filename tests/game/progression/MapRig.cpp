/*
 * Builds the scene and the player state that the map tests share. The constructor places the run,
 * the pop-up recorder and the map manager in the world; Player then writes a profile and sets the
 * managers up from it. A test that adds map records does so between the two, because Player ends
 * with the map manager's Init.
 */
#include "game/progression/MapRig.h"

#include <memory>

#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::testing::MapPopUpRecorder, "Tests.MapPopUpRecorder") {}

namespace Vorta::testing {

MapRig::MapRig() {
    VortaGameManager::Instance();
    // The run answers for the scene's data manager once it is the current mode.
    scene.world.Create("Run")->AddComponent<VortaGameplayGameMode>()->DataManager = scene.data;
    popUps = scene.world.Create("PopUps")->AddComponent<MapPopUpRecorder>();
    // In the scene, as the gameplay scene carries it.
    maps = scene.world.Create("MapManager")->AddComponent<MapManager>();
    maps->MapList = {MapData{"0", 1, "Map_0", SpriteAtlas::Map, false},
                     MapData{"1", 31, "Map_1", SpriteAtlas::Map, false}};
}

void MapRig::Player(const std::vector<std::string>& results, const std::string& topLevel,
                    const std::string& lastPlayed) {
    std::string list;
    for (const std::string& result : results) list += (list.empty() ? "" : ",") + result;
    // The profile is stored before the data and player managers are set up, so that they start
    // from these results; the level and map managers follow once the configuration is in place.
    platform::Prefs::SetString(ProfileScene::PLAYER_PREF,
                               R"({"player":{"levels":[)" + list + "]}}");
    scene.data->Init(true);
    scene.Players()->Init(true);
    if (!lastPlayed.empty()) scene.Players()->SetLastPlayedLevel(lastPlayed);
    VortaConfigManager* config = VortaConfigManager::Instance();
    // A new configuration each time keeps an earlier call's top level from lingering.
    config->AppConfig = std::make_shared<AppConfigData>();
    if (!topLevel.empty()) config->AppConfig->topLevel = topLevel;
    VortaLevelManager::Instance()->Init(true);
    maps->Init(true);
}

std::string MapRig::Result(const std::string& levelId, int stars) {
    return R"({"id":")" + levelId + R"(","score":"10","stars":")" + std::to_string(stars) +
           R"(","times_played":"1"})";
}

Map* MapRig::ShowMap() {
    Map* map = maps->InstantiateMapById("0");
    if (map) map->Init(true);
    return map;
}

}  // namespace Vorta::testing
