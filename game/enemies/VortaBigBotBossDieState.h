#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The dead robot: smoke instead of explosions; triggers it touches change nothing.
class VortaBigBotBossDieState : public BossEnemyState {
    PLATFORM_TYPE(VortaBigBotBossDieState, BossEnemyState)

  public:
    // Carried by the templates; not read.
    float LandingSpeed = 0.f;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartActions() override;
};

}  // namespace Vorta
