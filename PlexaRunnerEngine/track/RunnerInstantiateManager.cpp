#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RunnerInstantiateManager,
                  "PlexaRunnerEngine.RunnerInstantiateManager") {}
