#include "PlexaRunnerEngine/core/ScoreManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ScoreManager, "PlexaRunnerEngine.ScoreManager") {}

namespace PlexaRunnerEngine {

void ScoreManager::Init(bool /*forceLoad*/) {}

}  // namespace PlexaRunnerEngine
