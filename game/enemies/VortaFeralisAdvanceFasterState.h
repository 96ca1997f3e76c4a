#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// After a jump the scientist runs at its go-back speed on top of the hero's run speed until
// something else changes its state.
class VortaFeralisAdvanceFasterState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisAdvanceFasterState, BossEnemyState)

  public:
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
