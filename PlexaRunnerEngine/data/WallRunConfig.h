#pragma once

#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// The hero controller's settings for running along walls.
struct WallRunConfig {
    bool CanWallRun = false;
    bool InfiniteWallRun = false;
    float WallRunDistance = 0.f;
    float WallRunHeight = 0.f;
    float JumpSpeed = 0.f;
    platform::AnimationCurve StartWallRunCurve;
};

}  // namespace PlexaRunnerEngine
