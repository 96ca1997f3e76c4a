/*
 * Registers the level-of-detail settings by name under RunnerLODManager, which declares none
 * itself and inherits them from its LODManager base.
 */
#include "PlexaRunnerEngine/track/RunnerLODManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RunnerLODManager, "PlexaRunnerEngine.RunnerLODManager") {
    using PlexaRunnerEngine::RunnerLODManager;
    type.Field("TimeBetweenChecks", &RunnerLODManager::TimeBetweenChecks);
    type.Field("CheckAllElementsOnEveryCheck", &RunnerLODManager::CheckAllElementsOnEveryCheck);
    type.Field("PerformanceChecker", &RunnerLODManager::PerformanceChecker);
}
