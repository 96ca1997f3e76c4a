#pragma once

#include "PlexaRunnerEngine/enemies/ShootConfig.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// An enemy's tuning, on the enemy beside its controller.
class EnemyConfig : public platform::Behaviour {
    PLATFORM_TYPE(EnemyConfig, platform::Behaviour)

  public:
    // An EnemyType value: 1 and 3 fly.
    int Type = 0;
    bool CanAttack = false;
    bool CanFly = false;
    // Metres per second of the advance, the lane change and the fly-down.
    float AdvanceSpeed = 0.f;
    float DestroyDelay = 0.f;
    float GoBackSpeed = 0.f;
    float GoUpSpeed = 0.f;
    // Above 0, hits push the enemy back this far.
    float GoBackDistance = 0.f;
    // Lowered by every hurt, never restored.
    int Health = 0;
    int Strenght = 0;
    PlexaRunnerEngine::ShootConfig ShootConfig;
};

}  // namespace PlexaRunnerEngine
