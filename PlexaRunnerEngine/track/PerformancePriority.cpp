/*
 * Registers the priority names with their numbers during static initialisation; the numbers must
 * stay equal to the enumerators in the header.
 */
#include "PlexaRunnerEngine/track/PerformancePriority.h"

#include "platform/core/EnumInfo.h"

namespace {

using PlexaRunnerEngine::PerformancePriority;

[[maybe_unused]] const bool performancePriorityRegistered =
    platform::RegisterEnum<PerformancePriority>("PlexaRunnerEngine.PerformancePriority",
                                                {{"Low", 0}, {"Normal", 1}, {"High", 2}});

}  // namespace
