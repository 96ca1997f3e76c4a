#pragma once

namespace PlexaRunnerEngine {

// The hero controller's settings for rolls.
struct RollConfig {
    bool CanRoll = false;
    float RollDistance = 0.f;
    bool RollAfterRoll = false;
};

}  // namespace PlexaRunnerEngine
