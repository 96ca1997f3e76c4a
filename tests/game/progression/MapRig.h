#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/flow/ProfileScene.h"
#include "game/progression/Map.h"
#include "game/progression/MapManager.h"
#include "game/ui/base/VortaPopUpManager.h"

namespace Vorta::testing {

// A pop-up manager that remembers what was asked of it.
class MapPopUpRecorder : public VortaPopUpManager {
    PLATFORM_TYPE(MapPopUpRecorder, VortaPopUpManager)

  public:
    PlexaRunnerEngine::UIManager* Show(int popUpId, bool dismissPrevious) override {
        shown.emplace_back(popUpId, dismissPrevious);
        return nullptr;
    }
    std::vector<std::pair<int, bool>> shown;
};

// The packaged catalogues with a player's results, a run to set levels on, a pop-up recorder
// and a map manager in the scene listing the packaged maps of chapters 0 and 1.
class MapRig {
  public:
    MapRig();

    // `results` are entries of the player's level list (Result gives one); `topLevel` is the
    // configuration's, none when empty; `lastPlayed` is stored when given.
    void Player(const std::vector<std::string>& results, const std::string& topLevel = "",
                const std::string& lastPlayed = "");
    static std::string Result(const std::string& levelId, int stars);
    // Chapter 0's packaged map, instantiated and set up.
    Map* ShowMap();

    ProfileScene scene;
    MapManager* maps = nullptr;
    MapPopUpRecorder* popUps = nullptr;
};

}  // namespace Vorta::testing
