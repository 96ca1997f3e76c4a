#pragma once

#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// The hero controller's settings for falls.
struct FallConfig {
    float FallVelocity = 0.f;
    float FastFallVelocity = 0.f;
    float FallHeight = 0.f;
    platform::AnimationCurve FallCurve;
};

}  // namespace PlexaRunnerEngine
