#pragma once

#include "PlexaRunnerEngine/enemies/EnemyAvoidedState.h"

namespace Vorta {

// A chicken the hero got past bursts and goes at once.
class VortaEnemyChickenAvoidedState : public PlexaRunnerEngine::EnemyAvoidedState {
    PLATFORM_TYPE(VortaEnemyChickenAvoidedState, PlexaRunnerEngine::EnemyAvoidedState)

  public:
    void StartActions() override;
};

}  // namespace Vorta
