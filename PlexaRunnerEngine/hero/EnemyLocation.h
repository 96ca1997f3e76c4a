#pragma once

namespace PlexaRunnerEngine {

// The boxes around the hero in which the enemy detector looks for enemies.
enum class EnemyLocation : int {
    Back = 0,
    Front = 1,
    Left = 2,
    Right = 3,
    Up = 4,
    Down = 5,
    LeftUp = 6,
    LeftDown = 7,
    RightUp = 8,
    RightDown = 9,
    RightAttack = 10,
    LeftAttack = 11,
    DropAttack = 12,
    ShootRange = 13,
    AttackFromAbove = 14,
    Count = 15,
};

}  // namespace PlexaRunnerEngine
