/*
 * Reuses the jump for a second one: DoubleJumpEnable is cleared first, so a later OnJump that
 * tests it is refused.
 */
#include "PlexaRunnerEngine/hero/DoubleJumpState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DoubleJumpState, "PlexaRunnerEngine.DoubleJumpState") {}

namespace PlexaRunnerEngine {

void DoubleJumpState::StartState() {
    if (PlayerController) PlayerController->Data.DoubleJumpEnable = false;
    JumpPlayerState::StartState();
}

void DoubleJumpState::ConfigJump() {
    // The base overwrites JumpHeight, so scaling comes after: 2 with multiplier 1.5 gives 3.
    JumpPlayerState::ConfigJump();
    if (const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr)
        JumpHeight *= config->JumpConfig.DoubleJumpMultiplier;
}

}  // namespace PlexaRunnerEngine
