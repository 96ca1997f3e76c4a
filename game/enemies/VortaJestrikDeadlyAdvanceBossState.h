#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The beaten clown runs off down the track at the hero's configured run speed, for ever.
class VortaJestrikDeadlyAdvanceBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikDeadlyAdvanceBossState, BossEnemyState)

  public:
    float Speed = 0.f;
    float ActualPosition = 0.f;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
