#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// Turns the enemy once towards the lane it is about to attack.
class EnemyStartToAttackState : public EnemyState {
    PLATFORM_TYPE(EnemyStartToAttackState, EnemyState)

  public:
    platform::Ref<platform::GameObject> EnemyObject;
    platform::Vector3 LookAtPoint{0.f, 0.f, -1.f};

    void StartActions() override;
    virtual void ChangeLookAtPoint(int PlayerLane);
};

}  // namespace PlexaRunnerEngine
