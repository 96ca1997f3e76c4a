#include "game/progression/MapManager.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapManager, "Vorta.MapManager") {
    type.Field("MapList", &Vorta::MapManager::MapList);
}

namespace Vorta {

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
    const auto map = Maps.find(std::to_string(level->Chapter));
    return map != Maps.end() ? &map->second : nullptr;
}

}  // namespace Vorta
