#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The scientist loses a life with an explosion and is pushed forward for its hurt time, then
// runs on, or runs away for good when no life is left.
class VortaFeralisHurtState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisHurtState, BossEnemyState)

  public:
    float HurtTime = 0.f;
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
