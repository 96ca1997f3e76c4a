#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// Rises until the enemy is level with the hero.
class EnemyGoUpState : public EnemyState {
    PLATFORM_TYPE(EnemyGoUpState, EnemyState)

  public:
    float UpSpeed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
