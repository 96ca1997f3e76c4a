/*
 * Overrides the gestures of a sideways move so that jump, roll and lane change only record the
 * state to enter on finishing. They share one field, so the latest gesture replaces an earlier
 * one.
 */
#include "PlexaRunnerEngine/hero/ReturnToTrackPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ReturnToTrackPlayerState,
                  "PlexaRunnerEngine.ReturnToTrackPlayerState") {}

namespace PlexaRunnerEngine {

void ReturnToTrackPlayerState::OnJump() {
    TransitionOnFinish = PlayerStateEnum::Jump;
}

void ReturnToTrackPlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Roll;
}

void ReturnToTrackPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    TransitionOnFinish = LaneChangeId(direction);
}

}  // namespace PlexaRunnerEngine
