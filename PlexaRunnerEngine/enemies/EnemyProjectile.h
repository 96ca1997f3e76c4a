#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// A shot that flies along a set direction for a set lifetime and goes at the first volume it
// enters.
class EnemyProjectile : public platform::Behaviour {
    PLATFORM_TYPE(EnemyProjectile, platform::Behaviour)

  public:
    float Speed = 0.f;
    float MaxLifeTime = 0.f;
    bool IsAlive = false;
    // The direction of travel, scaled by `Speed`.
    platform::Vector3 ProjectilePath = platform::Vector3(0.f);
    float CurrentLifeTime = 0.f;

    void OnTriggerEnter(platform::Collider* other) override;
    // Starts the flight; without a hero there is nothing to fly at.
    void Init();
    void SelfDestroy();
    void Update() override;
};

}  // namespace PlexaRunnerEngine
