#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer launches what its charge prepared; on the ground it uses up one ground shot.
// After its shooting time it waits in the air again, or rests on the ground. Its animation is
// the first trigger, the second on the last adventure's sorcerer level; a list too short for
// that fires nothing.
class VortaWarloxShootBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxShootBossState, BossEnemyState)

  public:
    // The hero's current speed, read every frame.
    float Speed = 0.f;
    float ShootingTime = 0.f;
    // Whether it flies along with the hero.
    bool MustMove = true;

    void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) override {}
    void StartState() override;
    void SetAnimationTrigger() override;
    void Update() override;
};

}  // namespace Vorta
