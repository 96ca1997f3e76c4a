#pragma once

#include "PlexaRunnerEngine/hero/ChangeLanePlayerState.h"

namespace PlexaRunnerEngine {

// Falls off the wall into the neighbouring lane: sideways at a share of the lane-change speed,
// down a fixed step per frame, forward at the hero's speed. He arrives once inside the arrival
// window or once a step has carried him onto or past the lane centre (a step wider than the
// window would otherwise slide him on sideways for ever), snaps onto the centre and runs on.
// Meeting a wall-run wall sideways starts a new wall run.
class WallRunFallPlayerState : public ChangeLanePlayerState {
    PLATFORM_TYPE(WallRunFallPlayerState, ChangeLanePlayerState)

  public:
    float FallSpeedXPercentage = 0.5f;
    // Per frame, not per second.
    float FallSpeedYVelocity = -0.1f;

    void OnChangeLane(ChangeLaneDirection /*direction*/) override {}
    void ApplyTransitionOnFinish() override;
    void FixedUpdate() override {}
    void Update() override;

  protected:
    // At the destination lane: inside its window, or on or past its centre.
    bool Arrived(float x) const;
};

}  // namespace PlexaRunnerEngine
