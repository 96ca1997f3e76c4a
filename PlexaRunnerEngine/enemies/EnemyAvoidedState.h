#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// The hero got past: the enemy takes no more changes and goes a little later.
class EnemyAvoidedState : public EnemyState {
    PLATFORM_TYPE(EnemyAvoidedState, EnemyState)

  public:
    float DestroyDelay = 2.f;

    void StartActions() override;
    // Removes the whole enemy, not only the state.
    virtual void DestroySelf();
};

}  // namespace PlexaRunnerEngine
