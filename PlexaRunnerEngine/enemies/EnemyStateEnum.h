#pragma once

namespace PlexaRunnerEngine {

// The enemy state ids. Templates carry them as plain integers, so the names live in an unscoped
// enumeration inside a struct: `EnemyStateEnum::Idle` is an int.
struct EnemyStateEnum {
    enum : int {
        None = 0,
        Idle = 1,
        Advance = 2,
        Ready = 3,
        Die = 4,
        Stop = 5,
        Attack = 6,
        Shoot = 7,
        GetHurt = 8,
        GoBack = 9,
        EnemyGoUpState = 10,
        ChangeLane = 11,
        PrepareToAttack = 12,
        Avoided = 13,
        EnemyStartToAttackState = 14,
        Destroy = 15,
    };
};

}  // namespace PlexaRunnerEngine
