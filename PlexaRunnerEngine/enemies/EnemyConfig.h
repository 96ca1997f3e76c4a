#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// An enemy's tuning, on the enemy beside its controller.
class EnemyConfig : public platform::Behaviour {
    PLATFORM_TYPE(EnemyConfig, platform::Behaviour)

  public:
    // An EnemyType value: 1 and 3 fly.
    int Type = 0;
};

}  // namespace PlexaRunnerEngine
