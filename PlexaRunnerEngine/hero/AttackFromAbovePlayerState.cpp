/*
 * Sets up the hero's bounce off an enemy by running the ordinary jump setup and then scaling the
 * height it produced. The scaling is a static function that takes the jump state, so another jump
 * can borrow it.
 */
#include "PlexaRunnerEngine/hero/AttackFromAbovePlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::AttackFromAbovePlayerState,
                  "PlexaRunnerEngine.AttackFromAbovePlayerState") {}

namespace PlexaRunnerEngine {

void AttackFromAbovePlayerState::ConfigJump() {
    ConfigBounce(*this);
}

void AttackFromAbovePlayerState::ConfigBounce(JumpPlayerState& jump) {
    // The qualified name skips virtual dispatch; a plain ConfigJump() on this class would lead
    // straight back here and recurse without end.
    jump.JumpPlayerState::ConfigJump();
    const auto* config = jump.PlayerController ? jump.PlayerController->Config.Get() : nullptr;
    if (config) jump.JumpHeight *= config->JumpConfig.JumpAfterAboveAttackMultiplier;
}

}  // namespace PlexaRunnerEngine
