/*
 * Sends the hero into the die state when the trigger is launched. The hero is looked up at that
 * moment, through the game manager and then the player manager, so no reference is held between
 * launches.
 */
#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::HoleTriggerModuleObject,
                  "PlexaRunnerEngine.HoleTriggerModuleObject") {}

namespace PlexaRunnerEngine {

void HoleTriggerModuleObject::LaunchTrigger() {
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    // If either manager or the hero is absent, the launch does nothing.
    if (PlayerController* hero = players ? players->PlayerController() : nullptr)
        hero->ChangeState(PlayerStateEnum::Die);
}

}  // namespace PlexaRunnerEngine
