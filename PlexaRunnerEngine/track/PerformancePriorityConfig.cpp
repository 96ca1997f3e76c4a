/*
 * Registers the config's two fields by name and orders configs by priority alone, so configs with
 * different ranges but equal priority compare as 0.
 */
#include "PlexaRunnerEngine/track/PerformancePriorityConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PerformancePriorityConfig,
                  "PlexaRunnerEngine.PerformancePriorityConfig") {
    type.Field("Priority", &PlexaRunnerEngine::PerformancePriorityConfig::Priority);
    type.Field("FPSRange", &PlexaRunnerEngine::PerformancePriorityConfig::FPSRange);
}

namespace PlexaRunnerEngine {

int PerformancePriorityConfig::CompareTo(const PerformancePriorityConfig* other) const {
    if (!other) return 1;
    // Low against High gives -1, High against Low gives 1.
    return Priority < other->Priority ? -1 : Priority > other->Priority ? 1 : 0;
}

}  // namespace PlexaRunnerEngine
