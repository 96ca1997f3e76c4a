#pragma once

#include "PlexaRunnerEngine/hero/RollPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's roll: falls where the ground below is gone, attacks enemies beside, above and
// ahead, and a second swipe down queues one more roll.
class VortaRollPlayerState : public PlexaRunnerEngine::RollPlayerState {
    PLATFORM_TYPE(VortaRollPlayerState, PlexaRunnerEngine::RollPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;
    float VerticalMovement = -0.3f;
    float CurrentVerticalMovement = -0.3f;

    void FixedUpdate() override;
    // No track object with collision settings close enough below the character.
    virtual bool IsMinSlopeToFall();
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override {}
    void StartActions() override;
};

}  // namespace Vorta
