/*
 * Widens a lane change to two lanes by letting the base class start it and then shifting its
 * target one lane further.
 */
#include "PlexaRunnerEngine/hero/WallRunChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::WallRunChangeLanePlayerState,
                  "PlexaRunnerEngine.WallRunChangeLanePlayerState") {}

namespace PlexaRunnerEngine {

void WallRunChangeLanePlayerState::StartState() {
    // Read before the base call, which may set the flag, so a repeated start does not shift the
    // target twice.
    const bool wasStarted = IsStarted;
    ChangeLanePlayerState::StartState();
    if (wasStarted || !PlayerController) return;
    auto& data = PlayerController->Data;
    const int step = MovesRight() ? 1 : -1;
    data.ActualLane += step;
    const float shift = float(step) * data.TrackWidth;
    // Moving right with a track width of 3, a target of 3 becomes 6; both bounds shift equally to
    // stay around it.
    DestinationLaneXPosition += shift;
    MinDestinationX += shift;
    MaxDestinationX += shift;
}

void WallRunChangeLanePlayerState::ApplyTransitionOnFinish() {
    ChangeState(PlayerStateEnum::Fall, true);
}

}  // namespace PlexaRunnerEngine
