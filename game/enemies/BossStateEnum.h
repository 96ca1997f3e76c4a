#pragma once

namespace Vorta {

// The boss states a template can carry; each boss binds the ids it uses to its own classes.
enum class BossStateEnum : int {
    None = 0,
    Advance = 1,
    Attack = 2,
    Landing = 3,
    GoUp = 4,
    Idle = 5,
    Hurt = 6,
    Shoot = 7,
    GoDown = 8,
    ShootCharge = 9,
    IdleShoot = 10,
    ChangeLaneRight = 11,
    ChangeLaneLeft = 12,
    GroundShoot = 13,
    GroundChargeShoot = 14,
    GroundIdle = 15,
    Die = 16,
    DieAdvance = 17,
    DieLanding = 18,
    Jump = 19,
    AdvanceFaster = 20,
};

}  // namespace Vorta
