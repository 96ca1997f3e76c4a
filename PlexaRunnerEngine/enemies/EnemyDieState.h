#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// Ends the enemy: scores it, lets the hero run through it and removes it shortly after.
class EnemyDieState : public EnemyState {
    PLATFORM_TYPE(EnemyDieState, EnemyState)

  public:
    float DestroyDelay = 0.5f;

    void StartActions() override;
    virtual void DestroyEnemy();
};

}  // namespace PlexaRunnerEngine
