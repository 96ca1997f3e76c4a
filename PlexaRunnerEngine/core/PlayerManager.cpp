#include "PlexaRunnerEngine/core/PlayerManager.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerManager, "PlexaRunnerEngine.PlayerManager") {}

namespace PlexaRunnerEngine {

void PlayerManager::Init(bool /*forceLoad*/) {}

PlayerController* PlayerManager::PlayerController() {
    if (!playerController)
        playerController =
            platform::World::Current().FindObjectOfType<PlexaRunnerEngine::PlayerController>();
    return playerController.Get();
}

void PlayerManager::SetPlayerController(PlexaRunnerEngine::PlayerController* controller) {
    playerController = controller;
}

}  // namespace PlexaRunnerEngine
