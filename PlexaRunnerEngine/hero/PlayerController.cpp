#include "PlexaRunnerEngine/hero/PlayerController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerController, "PlexaRunnerEngine.PlayerController") {}

namespace PlexaRunnerEngine {

void PlayerController::Init(bool /*forceInit*/) {}

void PlayerController::PauseGame(bool /*pause*/) {}

}  // namespace PlexaRunnerEngine
