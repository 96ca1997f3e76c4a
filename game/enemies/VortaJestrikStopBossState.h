#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown stands in smoke with its body on, to be struck, until something else changes its
// state. The smoke goes only when the state is finished, not when a strike replaces it.
class VortaJestrikStopBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikStopBossState, BossEnemyState)

  public:
    void StartState() override;
    void FinishState() override;
};

}  // namespace Vorta
