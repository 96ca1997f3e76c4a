#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace Vorta {

// A rest whose animation shows when the enemy is nearly spent.
class VortaEnemyIdle2State : public PlexaRunnerEngine::EnemyState {
    PLATFORM_TYPE(VortaEnemyIdle2State, PlexaRunnerEngine::EnemyState)

  public:
    // The first trigger, or the second with one health or less.
    void SetAnimationTrigger() override;
};

}  // namespace Vorta
