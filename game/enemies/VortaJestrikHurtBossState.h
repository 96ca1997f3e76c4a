#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// A strike: one life (when this template lets the hurt count), body off, a glide forward at
// GoBackSpeed for HurtTime, then the run-off without lives or the advance with some.
class VortaJestrikHurtBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikHurtBossState, BossEnemyState)

  public:
    float HurtTime = 0.f;
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
