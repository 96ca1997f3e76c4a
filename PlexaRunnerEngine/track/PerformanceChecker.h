#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Samples the frame rate and maps its average to a performance priority.
class PerformanceChecker : public platform::Behaviour {
    PLATFORM_TYPE(PerformanceChecker, platform::Behaviour)

    virtual void Init();
};

}  // namespace PlexaRunnerEngine
