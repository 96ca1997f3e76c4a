#pragma once

#include "PlexaRunnerEngine/data/DataControllerType.h"

namespace Vorta {

// The game's data kinds: the framework's, then the game's own.
enum class VortaDataControllerType : int {
    GameSettings = 0,
    Levels = 1,
    Modules = 2,
    ModuleObjects = 3,
    Player = 4,
    Store = 5,
    Items = 6,
    Boosters = 7,
    Characters = 8,
    Tutorials = 9,
    Shiftcore = 10,
    Chests = 11,
    LevelChests = 12,
    Archievements = 13,
};

// Records and saved data carry these numbers, and the framework reads them as its own kinds: a
// shared member that drifts from the framework's number breaks the build here, not the data.
static_assert(static_cast<int>(VortaDataControllerType::GameSettings) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::GameSettings));
static_assert(static_cast<int>(VortaDataControllerType::Levels) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Levels));
static_assert(static_cast<int>(VortaDataControllerType::Modules) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Modules));
static_assert(static_cast<int>(VortaDataControllerType::ModuleObjects) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::ModuleObjects));
static_assert(static_cast<int>(VortaDataControllerType::Player) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Player));
static_assert(static_cast<int>(VortaDataControllerType::Store) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Store));
static_assert(static_cast<int>(VortaDataControllerType::Items) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Items));
static_assert(static_cast<int>(VortaDataControllerType::Boosters) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Boosters));
static_assert(static_cast<int>(VortaDataControllerType::Characters) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Characters));
static_assert(static_cast<int>(VortaDataControllerType::Tutorials) ==
              static_cast<int>(PlexaRunnerEngine::DataControllerType::Tutorials));

}  // namespace Vorta
