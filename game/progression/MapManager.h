#pragma once

#include <map>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/MapData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class LevelManager;
}

namespace Vorta {

// The catalogue of adventure maps, one per chapter.
class MapManager : public PlexaRunnerEngine::Singleton<MapManager> {
    PLATFORM_TYPE(MapManager, PlexaRunnerEngine::Singleton<MapManager>)

    static constexpr const char* DEFAULT_MAP_PATH = "Maps/";

    bool IsInitialized = false;
    std::vector<MapData> MapList;
    std::map<std::string, MapData> Maps;
    platform::Ref<PlexaRunnerEngine::LevelManager> LevelManager;

    // Once, or again when forced.
    virtual void Init(bool forceInit);
    // A later entry with the same id replaces an earlier one.
    virtual void LoadMaps();
    // The map of the level's chapter (its id is the chapter in decimal), valid until the maps
    // are loaded again. None for a chapter without a map; none with a warning for an empty id,
    // no level manager or an unknown level.
    virtual const MapData* GetMapDataByLevelId(const std::string& levelId) const;
};

}  // namespace Vorta
