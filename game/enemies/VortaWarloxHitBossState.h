#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer struck: its body closes and its aura shows, it scores the hit (even when the hit
// takes no life), loses a life and its ground shots, its air volleys grow by one up to 2, and it
// glides forward for its go-back time before rising again, or running off with no life left.
class VortaWarloxHitBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxHitBossState, BossEnemyState)

  public:
    static constexpr int MAX_SHOOTS_ON_AIR = 2;

    float GoBackTime = 0.f;
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
