#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown's arrival: it greets and stands for IdleTime, then advances.
class VortaJestrikIdleBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikIdleBossState, BossEnemyState)

  public:
    float IdleTime = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
