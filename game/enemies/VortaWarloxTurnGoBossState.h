#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer rises by its go-up height at its landing velocity, then advances.
class VortaWarloxTurnGoBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxTurnGoBossState, BossEnemyState)

  public:
    float Height = 0.f;
    float Speed = 0.f;
    // The height it rose from.
    float ActualHeight = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
