#pragma once

#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"
#include "game/enemies/AttackLaneEnum.h"

namespace Vorta {

// The side attack: the model turns towards the hero's lane from the first frame and back after a
// second; its animation is picked by the side struck and the enemy's remaining health.
class VortaEnemyAttackSidesState : public PlexaRunnerEngine::EnemyAttackState {
    PLATFORM_TYPE(VortaEnemyAttackSidesState, PlexaRunnerEngine::EnemyAttackState)

  public:
    AttackLaneEnum AttackLane = AttackLaneEnum::Left;
    bool move = false;
    float speed = 2.f;
    bool lookAttackPoint = false;
    float SpeedLookAttackPoint = 3.f;

    void StartState() override;
    void StartActions() override;
    // Six triggers: front, left and right, each healthy then weak.
    void SetAnimationTrigger() override;
    void Update() override;
    void ReturnToPosition();
    AttackLaneEnum GetAttackLane(int PlayerLane);
};

}  // namespace Vorta
