#pragma once

namespace PlexaRunnerEngine {

// What a level's win condition counts; the game adds kinds of its own.
enum class WinConditionType : int {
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
};

}  // namespace PlexaRunnerEngine
