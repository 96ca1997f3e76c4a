/*
 * Each frame moves the hero through the character controller, then tests the position that move
 * left him at against the destination lane. On arrival the state stops itself, returns to the lane
 * centre and hands over to the run. The destination, its window and the signed sideways speed are
 * inherited, so they have to be in place before the first update.
 */
#include "PlexaRunnerEngine/hero/WallRunFallPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::WallRunFallPlayerState,
                  "PlexaRunnerEngine.WallRunFallPlayerState") {
    using PlexaRunnerEngine::WallRunFallPlayerState;
    type.Field("FallSpeedXPercentage", &WallRunFallPlayerState::FallSpeedXPercentage);
    type.Field("FallSpeedYVelocity", &WallRunFallPlayerState::FallSpeedYVelocity);
}

namespace PlexaRunnerEngine {

void WallRunFallPlayerState::ApplyTransitionOnFinish() {
    ChangeState(PlayerStateEnum::Run, true);
}

bool WallRunFallPlayerState::Arrived(float x) const {
    if (x >= MinDestinationX && x <= MaxDestinationX) return true;
    return MovesRight() ? x >= DestinationLaneXPosition : x <= DestinationLaneXPosition;
}

void WallRunFallPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    mover->Move(platform::Vector3(dt * CurrentChangeLaneSpeed * FallSpeedXPercentage,
                                  FallSpeedYVelocity, dt * PlayerController->Data.CurrentSpeed));
    // Read after the move, so the frame that reaches the lane is also the frame that leaves this
    // state.
    if (!Arrived(PlayerController->transform()->position().x)) return;
    IsStarted = false;
    BackToCenterLane();
    ApplyTransitionOnFinish();
}

}  // namespace PlexaRunnerEngine
