#pragma once

#include "game/enemies/BossChangeLaneDirecction.h"
#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer moves one lane (3 to the side) at its lane-change speed, then rests on the
// ground; it stops on the frame it reaches or passes the lane, where that frame left it.
class VortaWarloxChangeLaneBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxChangeLaneBossState, BossEnemyState)

  public:
    static constexpr float LANE_WIDTH = 3.f;

    BossChangeLaneDirecction Direction = BossChangeLaneDirecction::Right;
    // The x of the lane it moves to, once started.
    float Destination = 0.f;
    // Negative to the left.
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
