#pragma once

#include "PlexaRunnerEngine/hero/ChangeLanePlayerState.h"

namespace PlexaRunnerEngine {

// Crosses from the wall to the one opposite: a lane change over two lanes, which falls once
// across; meeting the opposite wall sideways on the way starts a wall run on it.
class WallRunChangeLanePlayerState : public ChangeLanePlayerState {
    PLATFORM_TYPE(WallRunChangeLanePlayerState, ChangeLanePlayerState)

  public:
    void StartState() override;
    void ApplyTransitionOnFinish() override;
    void FixedUpdate() override {}
};

}  // namespace PlexaRunnerEngine
