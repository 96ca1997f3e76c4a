#include "PlexaRunnerEngine/track/PerformanceChecker.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PerformanceChecker, "PlexaRunnerEngine.PerformanceChecker") {}

namespace PlexaRunnerEngine {

void PerformanceChecker::Init() {}

}  // namespace PlexaRunnerEngine
