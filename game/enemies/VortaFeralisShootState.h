#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The scientist fires one shot a second in, keeping pace with the hero, and runs on after its
// shooting time.
class VortaFeralisShootState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisShootState, BossEnemyState)

  public:
    float Speed = 0.f;
    float ShootingTime = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
