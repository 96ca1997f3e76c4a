#pragma once

#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"

namespace PlexaRunnerEngine {

// One wake-up entry of an enemy: when the hero comes within `ZPositionTrigger` behind it, the
// enemy changes to `State`.
struct EnemyDetectorsData {
    float ZPositionTrigger = 0.f;
    // An EnemyStateEnum value.
    int State = EnemyStateEnum::Idle;
    // Armed.
    bool IsActive = true;
    // Disarms itself when it fires; otherwise it fires on every frame in range.
    bool IsDestructible = true;

    EnemyDetectorsData() = default;
    EnemyDetectorsData(float zPosition, int state, bool isActive, bool isDestructible)
        : ZPositionTrigger(zPosition),
          State(state),
          IsActive(isActive),
          IsDestructible(isDestructible) {}
};

}  // namespace PlexaRunnerEngine
