/*
 * Puts the hero back into the Run state when this form meets a gate. The hero is reached through
 * the game and player managers, and the contact has no effect when either manager, the hero or its
 * current state is missing.
 */
#include "game/aliens/VortaMechlinTransformedGameCharacter.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMechlinTransformedGameCharacter,
                  "Vorta.VortaMechlinTransformedGameCharacter") {}

namespace Vorta {

void VortaMechlinTransformedGameCharacter::CollisionWithGate(GateModuleObject* /*gate*/) {
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    auto* hero = players ? players->PlayerController() : nullptr;
    if (auto* state = hero ? hero->CurrentState() : nullptr)
        state->ChangeState(PlexaRunnerEngine::PlayerStateEnum::Run, true);
}

}  // namespace Vorta
