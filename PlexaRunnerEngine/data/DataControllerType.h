#pragma once

namespace PlexaRunnerEngine {

// The framework's data kinds; the game repeats them and adds its own.
enum class DataControllerType : int {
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
};

}  // namespace PlexaRunnerEngine
