#pragma once

#include "PlexaRunnerEngine/track/PerformancePriority.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// A frame-rate range (x lowest, y highest, both inclusive) and the priority it selects.
struct PerformancePriorityConfig {
    PerformancePriority Priority = PerformancePriority::Low;
    platform::Vector2 FPSRange{0.f};

    // By priority, ascending; 1 for no other config.
    int CompareTo(const PerformancePriorityConfig* other) const;
};

}  // namespace PlexaRunnerEngine
