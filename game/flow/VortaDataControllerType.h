#pragma once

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

}  // namespace Vorta
