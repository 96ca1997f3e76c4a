#pragma once

#include "PlexaRunnerEngine/hero/ChangeLanePlayerState.h"

namespace PlexaRunnerEngine {

// Back to the lane the hero came from after a sideways move ran into an object that returns
// him: a lane change the other way, whose gestures are all queued.
class ReturnToTrackPlayerState : public ChangeLanePlayerState {
    PLATFORM_TYPE(ReturnToTrackPlayerState, ChangeLanePlayerState)

  public:
    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    // A second side contact does not bounce him again.
    void OnCollisionActionReturn(CollisionData& /*data*/) override {}
};

}  // namespace PlexaRunnerEngine
