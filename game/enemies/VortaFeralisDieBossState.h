#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The scientist's end where it stands.
class VortaFeralisDieBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisDieBossState, BossEnemyState)

  public:
    void StartState() override;
};

}  // namespace Vorta
