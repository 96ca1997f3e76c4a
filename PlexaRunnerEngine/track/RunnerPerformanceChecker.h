#pragma once

#include "PlexaRunnerEngine/track/PerformanceChecker.h"

namespace PlexaRunnerEngine {

// The runner's frame-rate checker.
class RunnerPerformanceChecker : public PerformanceChecker {
    PLATFORM_TYPE(RunnerPerformanceChecker, PerformanceChecker)
};

}  // namespace PlexaRunnerEngine
