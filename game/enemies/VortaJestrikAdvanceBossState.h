#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown keeps a band ahead of the hero: at the hero's run speed inside it, faster once the
// hero closes to MinDistanceToAdvance, standing once MaxDistanceToAdvance ahead. It never ends
// by itself; without a hero it stands.
class VortaJestrikAdvanceBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikAdvanceBossState, BossEnemyState)

  public:
    float Speed = 0.f;
    float MaxDistanceToAdvance = 42.f;
    float MinDistanceToAdvance = 40.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
