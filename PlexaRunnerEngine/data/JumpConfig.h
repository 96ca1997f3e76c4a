#pragma once

#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// The hero controller's settings for jumps and flight.
struct JumpConfig {
    bool CanJump = false;
    bool CanDoubleJump = false;
    bool CanFly = false;
    float JumpHeight = 0.f;
    float JumpVelocity = 0.f;
    float JumpTime = 0.f;
    float DoubleJumpMultiplier = 0.f;
    float JumpAfterAboveAttackMultiplier = 0.f;
    platform::AnimationCurve JumpCurve;
};

}  // namespace PlexaRunnerEngine
