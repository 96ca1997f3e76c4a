#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The scientist's greeting: its hello sound, then Advance once its time is up.
class VortaFeralisIdleState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisIdleState, BossEnemyState)

  public:
    float IdleTime = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
