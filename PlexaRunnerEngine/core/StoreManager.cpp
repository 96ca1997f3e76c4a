#include "PlexaRunnerEngine/core/StoreManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::StoreManager, "PlexaRunnerEngine.StoreManager") {}

namespace PlexaRunnerEngine {

platform::Event<bool> StoreManager::OnStoreLoadFinished;

void StoreManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
