#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown only stands; unlike the stop state it does not switch its body back on.
class VortaJestrikGroundIdleBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikGroundIdleBossState, BossEnemyState)

  public:
    float IdleTime = 0.f;
};

}  // namespace Vorta
