#include "PlexaRunnerEngine/track/RunnerLODManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RunnerLODManager, "PlexaRunnerEngine.RunnerLODManager") {}
