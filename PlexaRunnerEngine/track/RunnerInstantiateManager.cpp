/*
 * Registers the gameplay cache's settings by name; they are reached through
 * RunnerInstantiateManager, which declares none itself and inherits them from its
 * InstantiateManager base.
 */
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RunnerInstantiateManager,
                  "PlexaRunnerEngine.RunnerInstantiateManager") {
    using PlexaRunnerEngine::RunnerInstantiateManager;
    type.Field("MaxCacheSize", &RunnerInstantiateManager::MaxCacheSize);
    type.Field("MaxTimeInCache", &RunnerInstantiateManager::MaxTimeInCache);
    type.Field("AutoClean", &RunnerInstantiateManager::AutoClean);
    type.Field("AutoCleanTime", &RunnerInstantiateManager::AutoCleanTime);
    type.Field("parent", &RunnerInstantiateManager::parent);
}
