#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The beaten sorcerer runs off ahead at the hero's configured run speed, for ever, its body gone.
class VortaWarloxDeadlyAdvanceBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxDeadlyAdvanceBossState, BossEnemyState)

  public:
    // Carried by the templates; the run-off goes at the hero's run speed instead.
    float AdvanceDeadlySpeed = 0.f;
    float Speed = 0.f;
    // Carried by the templates; not read.
    float ActualPosition = 0.f;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
