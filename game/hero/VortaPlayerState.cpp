/*
 * Picks the animator trigger index for a state: 1 in combo time when its config lists at least two
 * triggers, otherwise the framework's choice.
 */
#include "game/hero/VortaPlayerState.h"

#include "game/hero/VortaComboController.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaPlayerState, "Vorta.VortaPlayerState") {}

namespace Vorta {

int VortaPlayerState::AlternativeAnimationTrigger(PlexaRunnerEngine::PlayerState& state) {
    auto* controller = VortaHeroMoves::GameController(state);
    const auto* combo = controller ? controller->ComboController.Get() : nullptr;
    if (state.StateConfig && state.StateConfig->AnimationTriggers.size() > 1 && combo &&
        combo->IsComboTime)
        return 1;
    // The qualified call bypasses virtual dispatch, so an override that delegates here does not
    // call itself endlessly.
    return state.PlexaRunnerEngine::PlayerState::GetIndexAnimationTrigger();
}

}  // namespace Vorta
