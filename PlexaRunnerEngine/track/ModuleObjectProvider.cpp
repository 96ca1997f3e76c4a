#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectProvider,
                  "PlexaRunnerEngine.ModuleObjectProvider") {}

namespace PlexaRunnerEngine {

void ModuleObjectProvider::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
