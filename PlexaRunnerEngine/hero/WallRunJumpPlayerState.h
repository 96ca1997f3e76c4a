#pragma once

#include "PlexaRunnerEngine/hero/JumpChangeLanePlayerState.h"

namespace PlexaRunnerEngine {

// Jumps off the wall into the neighbouring lane: rises along the jump curve to the height the
// wall run aimed at, moving sideways until the lane is reached, and hovers there once the
// jump's time is up until he is on the lane. Walls met on the way change nothing; landing ends
// it in the run.
class WallRunJumpPlayerState : public JumpChangeLanePlayerState {
    PLATFORM_TYPE(WallRunJumpPlayerState, JumpChangeLanePlayerState)

  public:
    // The height is the wall run's jump target as it stands, not what is left of it.
    void ConfigJump() override;
    void OnCollisionActionReturn(CollisionData& /*data*/) override {}

  protected:
    // Along the curve until the jump's time is up, then none.
    float Rise() const override;
};

}  // namespace PlexaRunnerEngine
