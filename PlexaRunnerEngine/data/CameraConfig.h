#pragma once

#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// The hero controller's settings for the camera.
struct CameraConfig {
    platform::Vector3 AddedOffset = platform::Vector3(0.f);
};

}  // namespace PlexaRunnerEngine
