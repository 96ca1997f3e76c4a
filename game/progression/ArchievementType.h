#pragma once

namespace Vorta {

// What an achievement counts. The numbers are stored in the catalogue: never renumber.
enum class ArchievementType : int {
    None = 0,
    AvoidEnemies = 1,
    KillEnemies = 2,
    Jump = 3,
    JumpObstacle = 4,
    CollectCoins = 5,
    Meters = 6,
    Levels = 7,
    Die = 8,
    SpendCoin = 9,
    TransformInto = 10,
    Gate = 11,
    JumpEnemy = 12,
    Fly = 13,
    KillEnemyShooting = 14,
    KillEnemyJumping = 15,
    KillEnemyHitting = 16,
    MetersOnWall = 17,
    CollectObject = 18,
};

}  // namespace Vorta
