#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The beaten scientist runs off at the hero's current speed, with dust, for good.
class VortaFeralisDeadlyAdvance : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisDeadlyAdvance, BossEnemyState)

  public:
    float AdvanceDeadlySpeed = 0.f;
    float Speed = 0.f;
    // Carried by the templates; not read.
    float ActualPosition = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
