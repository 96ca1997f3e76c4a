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

class Map;

// The catalogue of adventure maps, one per chapter: finds a level's map, instantiates maps,
// tells which are unlocked and switches the menu to another. Lookups that find nothing give
// none (after a warning for a missing or unknown id); instantiating gives a new, woken copy.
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
    // Valid until the maps are loaded again; none for an empty or unknown id.
    const MapData* GetMapDataById(const std::string& mapId) const;
    // Below DEFAULT_MAP_PATH; empty for no record or a record without a path.
    std::string GetMapPath(const MapData* mapData) const;
    std::string GetMapPathById(const std::string& mapId) const;
    // Loads the map's atlas before the copy is made, so its pictures resolve.
    Map* InstantiateMap(const MapData* mapData);
    Map* InstantiateMapById(const std::string& mapId);
    Map* InstantiateMapByLevelId(const std::string& levelId);
    // The level the player indicator stands on: the next level to play.
    std::string GetIndicatorLevelId() const;
    // Unlocked when its first level is reached and not above the configuration's top level.
    virtual bool IsMapUnlocked(const std::string& mapId) const;
    // Remembers the level as the last played and reloads the scene into the menu's map section.
    virtual void ChangeMap(const std::string& levelId);
};

}  // namespace Vorta
