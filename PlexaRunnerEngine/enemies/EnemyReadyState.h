#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// The ready pose, with the enemy's effects off.
class EnemyReadyState : public EnemyState {
    PLATFORM_TYPE(EnemyReadyState, EnemyState)

  public:
    void StartActions() override;
};

}  // namespace PlexaRunnerEngine
