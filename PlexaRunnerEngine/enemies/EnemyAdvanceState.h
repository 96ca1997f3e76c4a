#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// Walks or flies the enemy towards the hero until something else changes its state.
class EnemyAdvanceState : public EnemyState {
    PLATFORM_TYPE(EnemyAdvanceState, EnemyState)

  public:
    float AdvanceSpeed = 0.f;

    void StartActions() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
