#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The clown throws one shot ShootDelay into the state, keeping pace with the hero, and advances
// again after ShootingTime. Its animation is the entry for the lives left (one per life).
class VortaJestrikShootBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaJestrikShootBossState, BossEnemyState)

  public:
    float Speed = 0.f;
    float ShootDelay = 0.5f;
    float ShootingTime = 0.f;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartState() override;
    // Entry Lives - 1, on the clown and on its buddy; no entry for that count fires nothing.
    void SetAnimationTrigger() override;
    void Update() override;
    void IntantiateShoot();
};

}  // namespace Vorta
