#include "PlexaRunnerEngine/track/LevelManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LevelManager, "PlexaRunnerEngine.LevelManager") {}

namespace PlexaRunnerEngine {

void LevelManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
