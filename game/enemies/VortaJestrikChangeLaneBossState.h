#pragma once

#include "game/enemies/BossChangeLaneDirecction.h"
#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown moves one lane (3 m) across at ChangeLaneSpeed, ends exactly on the lane, and
// advances again.
class VortaJestrikChangeLaneBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikChangeLaneBossState, BossEnemyState)

  public:
    BossChangeLaneDirecction Direction = BossChangeLaneDirecction::Right;
    float Destination = 0.f;
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
