#include "PlexaRunnerEngine/core/ItemsManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ItemsManager, "PlexaRunnerEngine.ItemsManager") {}

namespace PlexaRunnerEngine {

void ItemsManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
