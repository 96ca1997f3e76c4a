#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer flies ahead by its template's distance at its go-back speed, then waits to shoot.
class VortaWarloxAdvanceBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxAdvanceBossState, BossEnemyState)

  public:
    // How far to fly on the template; the depth to reach once started.
    float Distance = 0.f;
    float Speed = 0.f;
    // The depth it started from.
    float ActualPosition = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
