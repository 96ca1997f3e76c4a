#pragma once

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class PlayerController;

// Moves the enemy sideways into the hero's lane while it advances.
class EnemyChangeLane : public EnemyState {
    PLATFORM_TYPE(EnemyChangeLane, EnemyState)

  public:
    float AdvanceSpeed = 0.f;
    float ChangeLaneSpeed = 0.f;
    platform::Ref<PlexaRunnerEngine::PlayerController> PlayerController;
    int EnemyLane = 0;
    // How near the destination x counts as arrived; with 0 the enemy practically never arrives.
    float Offset = 0.f;
    float DestinationLaneXPosition = 0.f;
    float MinDestinationX = 0.f;
    float MaxDestinationX = 0.f;

    void StartActions() override;
    void Update() override;
};

}  // namespace PlexaRunnerEngine
