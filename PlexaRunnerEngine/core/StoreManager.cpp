#include "PlexaRunnerEngine/core/StoreManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::StoreManager, "PlexaRunnerEngine.StoreManager") {}

namespace PlexaRunnerEngine {

void StoreManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
