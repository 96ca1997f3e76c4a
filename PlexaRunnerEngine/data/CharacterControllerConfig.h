#pragma once

#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// The hero controller's settings for the hero's capsule.
struct CharacterControllerConfig {
    float Radious = 0.f;
    float Height = 0.f;
    platform::Vector3 Center = platform::Vector3(0.f);
};

}  // namespace PlexaRunnerEngine
