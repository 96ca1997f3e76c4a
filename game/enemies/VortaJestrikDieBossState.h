#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown's end on the spot, in smoke.
class VortaJestrikDieBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikDieBossState, BossEnemyState)

  public:
    void StartState() override;
};

}  // namespace Vorta
