#pragma once

namespace PlexaRunnerEngine {

// The hero controller's settings for drops.
struct DropConfig {
    float DropVelocity = 0.f;
};

}  // namespace PlexaRunnerEngine
