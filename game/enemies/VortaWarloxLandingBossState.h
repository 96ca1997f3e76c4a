#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer comes down: it keeps flying forward at twice its advance speed and, once its
// delay is out, sinks by its go-up height at its landing velocity, then rests on the ground.
class VortaWarloxLandingBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxLandingBossState, BossEnemyState)

  public:
    float Height = 0.f;
    float Speed = 0.f;
    // The height it came down from.
    float ActualHeight = 0.f;
    // Seconds of forward flight before it sinks.
    float OffsetToGoDown = 1.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
