#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/BoxCollider.h"

namespace PlexaRunnerEngine {

// The melee attack: the enemy's box widens into the hero's neighbouring lane for a while, so the
// hero running past there touches it, then the enemy rests again.
class EnemyAttackState : public EnemyState {
    PLATFORM_TYPE(EnemyAttackState, EnemyState)

  public:
    float MoveControllerOffset = 3.f;
    float RestoreDelay = 3.f;
    float ColliderXSize = 4.5f;
    float XOffsetToAttack = 5.f;
    float ZOffsetToAttack = 3.f;
    bool CanFly = false;
    bool Restored = false;
    platform::Ref<platform::BoxCollider> EnemyCollider;
    platform::Ref<platform::GameObject> EnemyObject;
    platform::Vector3 LookAtPoint{0.f};
    platform::Vector3 ColliderInitialPosition{0.f};
    platform::Vector3 ColliderInitialSize{0.f};
    platform::Ref<platform::Transform> PlayerTransform;

    void StartActions() override;
    void FinishActions() override;
    void SetAnimationTrigger() override;
    virtual void ChangeColliderPosition(int PlayerLane);
    virtual void ResetToIdle();
    virtual void RestoreCollider();
    void Update() override;
};

}  // namespace PlexaRunnerEngine
