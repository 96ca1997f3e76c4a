#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// The push-back after a hit or a throw: away from the hero, then death without health left.
class EnemyGoBackState : public EnemyState {
    PLATFORM_TYPE(EnemyGoBackState, EnemyState)

  public:
    float BackSpeed = 0.f;
    // Covered so far, as the sum of the frames' steps.
    float Distance = 0.f;
    float TotalDistance = 0.f;

    void StartActions() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
