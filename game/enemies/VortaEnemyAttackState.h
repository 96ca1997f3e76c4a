#pragma once

#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"

namespace Vorta {

// The game's melee attack: for a second the model turns towards the lane it strikes, then back
// down the track; its animation follows the enemy's remaining health.
class VortaEnemyAttackState : public PlexaRunnerEngine::EnemyAttackState {
    PLATFORM_TYPE(VortaEnemyAttackState, PlexaRunnerEngine::EnemyAttackState)

  public:
    // Set once the model turns back.
    bool move = false;
    // The turn back, as a fraction per second.
    float speed = 1.f;
    bool lookAttackPoint = false;
    // The turn towards the attack point, as a fraction per second.
    float SpeedLookAttackPoint = 1.f;

    void StartState() override;
    void StartActions() override;
    void SetAnimationTrigger() override;
    void Update() override;
    void ReturnToPosition();
};

}  // namespace Vorta
