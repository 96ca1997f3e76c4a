#pragma once

#include "PlexaRunnerEngine/enemies/EnemyAvoidedState.h"

namespace Vorta {

// The game's avoided enemy: hits that still reach it ask for no change.
class VortaEnemyAvoidedState : public PlexaRunnerEngine::EnemyAvoidedState {
    PLATFORM_TYPE(VortaEnemyAvoidedState, PlexaRunnerEngine::EnemyAvoidedState)

  public:
    void ChangeState(int /*newStateId*/, bool /*finishCurrentState*/) override {}
    void ChangeState(EnemyState* /*currentState*/, int /*newStateId*/,
                     bool /*finishCurrentState*/) override {}
};

}  // namespace Vorta
