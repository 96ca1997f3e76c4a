#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer's arrival: it always starts the fight with 3 lives, whatever its template holds,
// and rises once its idle time is out.
class VortaWarloxIdleBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxIdleBossState, BossEnemyState)

  public:
    static constexpr int STARTING_LIVES = 3;

    float IdleTime = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
