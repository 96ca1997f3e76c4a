#pragma once

namespace PlexaRunnerEngine {

// The hero controller's settings for how the hero moves forward.
struct MoveConfig {
    bool CanMove = false;
    float ZVelocity = 0.f;
    float MaxVelocity = 0.f;
    float Acceleration = 0.f;
    float MoveSpeed = 0.f;
    float RunSpeed = 0.f;
};

}  // namespace PlexaRunnerEngine
