#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The scientist's run: it keeps between its two distances ahead of the hero, closing in at the
// hero's run speed, pulling away at its go-back speed below the near one and waiting beyond the
// far one, with dust and its running loop. It never ends by itself; a forced change replaces it
// unfinished, its loop left on.
class VortaFeralisAdvanceState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisAdvanceState, BossEnemyState)

  public:
    float Speed = 0.f;
    float MaxDistanceToAdvance = 42.f;
    float MinDistanceToAdvance = 40.f;

    void StartState() override;
    void FinishState() override;
    void Update() override;
};

}  // namespace Vorta
