/*
 * Supplies the jump with its height, time and curve, and with each frame's climb, measured against
 * the height already reached.
 */
#include "PlexaRunnerEngine/hero/WallRunJumpPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::WallRunJumpPlayerState,
                  "PlexaRunnerEngine.WallRunJumpPlayerState") {}

namespace PlexaRunnerEngine {

void WallRunJumpPlayerState::ConfigJump() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // With no controller or config the jump values stay as they were.
    if (!config) return;
    JumpHeight = PlayerController->Data.JumpDestinationHeight;
    JumpTime = config->JumpConfig.JumpTime;
    JumpCurve = config->JumpConfig.JumpCurve;
}

float WallRunJumpPlayerState::Rise() const {
    // At exactly JumpTime the ratio is 1 and the last piece of the climb is still returned.
    // LastHeight is only read here, so advancing it is left to the caller.
    if (CurrentTime > JumpTime) return 0.f;
    return JumpCurve.Evaluate(CurrentTime / JumpTime) * JumpHeight - LastHeight;
}

}  // namespace PlexaRunnerEngine
