#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer waiting in the air for the track's next order: in its air form it keeps up with
// the hero whenever it is less than its distance ahead of him. It never ends by itself; without
// a hero it holds still.
class VortaWarloxIdleShootBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxIdleShootBossState, BossEnemyState)

  public:
    // The hero's current speed, read every frame.
    float Speed = 0.f;
    // Whether it flies along with the hero.
    bool MustMove = true;
    float MaxDistanceToAdvance = 0.f;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
