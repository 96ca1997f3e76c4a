/*
 * Sends the hero into the FrontHitAttack state when this character meets a gate; the hero is
 * reached through the game and player managers, and nothing happens if either manager or the hero
 * is missing.
 */
#include "game/aliens/VortaQuadroxGameCharacter.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaQuadroxGameCharacter, "Vorta.VortaQuadroxGameCharacter") {}

namespace Vorta {

void VortaQuadroxGameCharacter::CollisionWithGate(GateModuleObject* /*gate*/) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    if (auto* hero = players ? players->PlayerController() : nullptr)
        hero->ChangeState(VortaPlayerStateEnum::FrontHitAttack);
}

}  // namespace Vorta
