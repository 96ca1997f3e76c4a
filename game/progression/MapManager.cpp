/*
 * Indexes the authored MapList by Id and answers lookups by map id or, through the level's
 * chapter, by level id. Init has to run first, since it fills both Maps and LevelManager.
 * Instantiating chains a lookup, the atlas, the resource path and the copy, and a failed lookup
 * travels along that chain as null. Questions about progress fetch the game manager anew at each
 * call.
 */
#include "game/progression/MapManager.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/flow/MenuSection.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/progression/Map.h"
#include "game/services/SpriteProvider.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapManager, "Vorta.MapManager") {
    type.Field("MapList", &Vorta::MapManager::MapList);
}

namespace Vorta {

// Clearing before loading makes a forced call drop records that have left MapList. Without a game
// manager LevelManager ends up null, yet the call counts as done, so only a forced one looks for
// it again.
void MapManager::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    LevelManager = game ? game->LevelManager() : nullptr;
    Maps.clear();
    LoadMaps();
}

void MapManager::LoadMaps() {
    if (MapList.empty()) {
        PlexaRunnerEngine::Debug::LogWarning("[MapManager] Map List is null or empty.");
        return;
    }
    for (const MapData& map : MapList) Maps[map.Id] = map;
}

const MapData* MapManager::GetMapDataByLevelId(const std::string& levelId) const {
    if (levelId.empty() || !LevelManager) {
        PlexaRunnerEngine::Debug::LogWarning("[MapManager] The levelId is null");
        return nullptr;
    }
    const auto level = LevelManager->GetLevel(levelId);
    if (!level) {
        PlexaRunnerEngine::Debug::LogWarning("[MapManager] There is no level with this id: " +
                                             levelId);
        return nullptr;
    }
    // The key is the plain decimal chapter: chapter 3 looks for "3", so a record whose Id is "03"
    // would not be found.
    const auto map = Maps.find(std::to_string(level->Chapter));
    return map != Maps.end() ? &map->second : nullptr;
}

const MapData* MapManager::GetMapDataById(const std::string& mapId) const {
    const auto map = mapId.empty() ? Maps.end() : Maps.find(mapId);
    if (map == Maps.end()) {
        PlexaRunnerEngine::Debug::LogWarning(
            "[MapMapanager] It is not possible to find this map: " + mapId);
        return nullptr;
    }
    return &map->second;
}

// A MapPath of "Forest" gives "Maps/Forest". The empty result stands for failure, and
// InstantiateMap tests for it before loading.
std::string MapManager::GetMapPath(const MapData* mapData) const {
    if (!mapData || mapData->MapPath.empty()) {
        PlexaRunnerEngine::Debug::LogWarning(
            "[MapManager] This map does not exist or there is no map path specified for it.");
        return {};
    }
    return DEFAULT_MAP_PATH + mapData->MapPath;
}

std::string MapManager::GetMapPathById(const std::string& mapId) const {
    return GetMapPath(GetMapDataById(mapId));
}

// The loaded template stays as it is and the caller gets the copy, which still has to be parented
// and initialised, as MapTest does.
Map* MapManager::InstantiateMap(const MapData* mapData) {
    if (!mapData) {
        PlexaRunnerEngine::Debug::LogError("[MapManager] You are trying to instantiate a null map");
        return nullptr;
    }
    if (SpriteProvider* sprites = SpriteProvider::Instance())
        sprites->LoadAtlas(mapData->Atlas, true);
    const std::string path = GetMapPath(mapData);
    // An empty path skips the load and ends in the same error as a template that cannot be loaded,
    // so the log then holds both the path warning and this error.
    Map* original = path.empty() ? nullptr : platform::Resources::Load<Map>(path);
    if (!original) {
        PlexaRunnerEngine::Debug::LogError("[MapManager] This map does not exist: " + mapData->Id);
        return nullptr;
    }
    return platform::Object::Instantiate(original);
}

// An unknown id is logged twice, as a warning by the lookup and as an error by InstantiateMap,
// which receives null.
Map* MapManager::InstantiateMapById(const std::string& mapId) {
    return InstantiateMap(GetMapDataById(mapId));
}

Map* MapManager::InstantiateMapByLevelId(const std::string& levelId) {
    return InstantiateMap(GetMapDataByLevelId(levelId));
}

std::string MapManager::GetIndicatorLevelId() const {
    return platform::Require(VortaGameManager::Instance())->GetNextLevelIdToPlay();
}

// Two tests must pass. With FirstLevelIndex 21, a last unlocked level of 20 gives false at once;
// 21 or more goes on to ask the level manager whether that first level is locked.
bool MapManager::IsMapUnlocked(const std::string& mapId) const {
    const MapData* map = GetMapDataById(mapId);
    if (!map) return false;
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    if (game->GetLastUnlockedLevel() < map->FirstLevelIndex) return false;
    VortaLevelManager* levels = platform::Require(game->VortaLevelManager());
    return !levels->IsLevelLocked(levels->GetLevelIdFromNumber(map->FirstLevelIndex));
}

void MapManager::ChangeMap(const std::string& levelId) {
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // Stored before the reload is requested, so the reloaded menu can already read the new level.
    platform::Require(game->VortaPlayerManager())->SetLastPlayedLevel(levelId);
    platform::Require(game->LoadingManager())
        ->ReloadScene(static_cast<int>(VortaGameModeType::Menu), static_cast<int>(MenuSection::Map),
                      static_cast<int>(VortaPopUpType::None), {});
}

}  // namespace Vorta
