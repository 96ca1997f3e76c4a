#include "PlexaRunnerEngine/track/ModulesManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModulesManager, "PlexaRunnerEngine.ModulesManager") {}

namespace PlexaRunnerEngine {

void ModulesManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
