#pragma once

namespace Vorta {

// The game's win-condition kinds: the framework's, then the boss hits.
enum class VortaWinConditionType : int {
    None = 0,
    Meters = 1,
    Time = 2,
    Coins = 3,
    KillEnemies = 4,
    KillEnemiesByType = 5,
    KillEnemiesByAction = 6,
    Score = 7,
    Altitude = 8,
    Collect = 9,
    Action = 10,
    Transformations = 11,
    BossHit = 12,
    WarloxHit = 13,
    FeralisHit = 14,
    JestrikHit = 15,
};

}  // namespace Vorta
