#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace PlexaRunnerEngine {

// Faces the hero before an attack, with the enemy's rays showing.
class EnemyPrepareToAttackState : public EnemyState {
    PLATFORM_TYPE(EnemyPrepareToAttackState, EnemyState)

  public:
    float MoveControllerOffset = 3.f;
    platform::Ref<platform::BoxCollider> EnemyCollider;
    platform::Ref<platform::GameObject> EnemyObject;
    platform::Ref<platform::Transform> PlayerTransform;

    void StartActions() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
