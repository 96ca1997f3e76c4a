#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleData.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "game/track/VortaLevelManager.h"
#include "game/track/VortaModuleGenerator.h"
#include "platform/math/Vectors.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {

// A headless gameplay scene over the packaged track data: data manager with the level, module
// and track-object catalogues, the instance cache, a performance checker, the game's
// generator and a hero whose position the test scripts.
class TrackScene {
  public:
    // Over the packaged resources, or a folder of the test's own.
    explicit TrackScene(std::filesystem::path resources = {});
    ~TrackScene();

    // The generator initialised, the preload off unless asked for.
    VortaModuleGenerator* Generator(bool preload = false);
    // Moves the hero forward at `speed` m/s for `seconds` of game time, frame by frame.
    void Run(float speed, double seconds);
    void MoveHeroTo(float z);
    float HeroZ() const;
    struct Placed {
        std::string id;
        platform::Vector3 position;
    };
    // The modules placed, in order, while the hero runs at 25 m/s until `last` is placed (for
    // at most a minute of game time).
    std::vector<Placed> PlacedUntil(const std::string& last);
    // The ids of the active modules, oldest first ("" for an empty slot).
    std::vector<std::string> ActiveIds() const;
    // A module of the catalogue instantiated at `x` across, its objects placed at once.
    PlexaRunnerEngine::Module* Lay(PlexaRunnerEngine::ModuleData& record, float x);
    // Every level-init announcement so far.
    const std::vector<std::shared_ptr<PlexaRunnerEngine::LevelData>>& Announced() const {
        return announced;
    }

    platform::testing::TestWorld world;
    PlexaRunnerEngine::DataManager* data = nullptr;
    PlexaRunnerEngine::RunnerInstantiateManager* cache = nullptr;
    PlexaRunnerEngine::RunnerPerformanceChecker* checker = nullptr;
    PlexaRunnerEngine::PlayerController* hero = nullptr;
    VortaModuleGenerator* generator = nullptr;

  private:
    std::vector<std::shared_ptr<PlexaRunnerEngine::LevelData>> announced;
    int token = 0;
};

}  // namespace Vorta::testing
