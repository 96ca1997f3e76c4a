#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/progression/Map.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace PlexaRunnerEngine {
class LevelData;
class PlayerLevelData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class MapBaseState;
class MapPlayerIndicator;
class MapRoadPoint;
class UILevelStarsController;
class VortaLevelManager;

// One level on an adventure map: its state (locked, completed, stars) read from the catalogue
// and the player's results at every set-up, shown by its picture, its button, its star display
// and its road points. A level the catalogue lacks is never locked. Selecting it opens the
// level's details. Missing parts (picture, button, stars, number) are skipped.
class MapBase : public platform::Behaviour {
    PLATFORM_TYPE(MapBase, platform::Behaviour)

  public:
    static platform::Event<MapBase*> OnMapBaseSelected;

    std::string LevelId;
    platform::Ref<platform::Transform> BaseNumber;
    platform::Ref<platform::Transform> MapPlayerIndicatorPivot;
    platform::Ref<platform::Image> BaseImage;
    platform::Ref<platform::Sprite> ImageOn;
    platform::Ref<platform::Sprite> ImageOff;
    platform::Ref<UILevelStarsController> LevelStarsController;
    std::vector<platform::Ref<MapRoadPoint>> RoadPoints;
    // Only the first of each is used.
    std::vector<platform::Ref<MapBase>> PreviousBases;
    std::vector<platform::Ref<MapBase>> NextBases;
    platform::Ref<MapBaseState> State;

    platform::Ref<Map> ParentMap;
    std::shared_ptr<PlexaRunnerEngine::LevelData> Level;
    std::shared_ptr<PlexaRunnerEngine::PlayerLevelData> PlayerLevelData;

    // Below zero sorts this base first. Missing bases and bases without a level id come first,
    // equal among themselves; the others in the text order of their level ids.
    virtual int CompareTo(const MapBase* other) const;
    // Every call: reads the level and result again and shows the state.
    virtual void Init(bool forceInit);
    // Sets the level to play, opens its details and raises OnMapBaseSelected.
    void Select();
    void ShowNumber(bool show);
    void ShowPlayerIndicator(MapPlayerIndicator& indicator);
    void SetParentMap(Map* map) { ParentMap = map; }
    // None when the list is empty or its first entry is gone.
    MapBase* FirstNextBase() const;
    MapBase* FirstPreviousBase() const;

  private:
    void InitStars();
    void LoadState(const VortaLevelManager& levels);
    void ShowState();
};

}  // namespace Vorta
