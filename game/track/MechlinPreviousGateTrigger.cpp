/*
 * Sends the hero into FrontMoveToTransform by way of his current state, which is reached through
 * the game and player managers. A missing link on that way leaves him as he is.
 */
#include "game/track/MechlinPreviousGateTrigger.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MechlinPreviousGateTrigger, "Vorta.MechlinPreviousGateTrigger") {}

namespace Vorta {

void MechlinPreviousGateTrigger::LaunchTrigger() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    PlexaRunnerEngine::PlayerState* state = hero ? hero->CurrentState() : nullptr;
    if (!state) return;
    // Only Run is left at once. Another state is not cut short here: just its default follow-up is
    // replaced, so the move waits for its end.
    if (state->Id == VortaPlayerStateEnum::Run)
        state->ChangeState(VortaPlayerStateEnum::FrontMoveToTransform, true);
    else
        state->DefaultTransitionOnFinish = VortaPlayerStateEnum::FrontMoveToTransform;
}

}  // namespace Vorta
