#include "PlexaRunnerEngine/core/BoosterManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::BoosterManager, "PlexaRunnerEngine.BoosterManager") {}

namespace PlexaRunnerEngine {

void BoosterManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
