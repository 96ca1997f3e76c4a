/*
 * Carries a falling hero into the next lane. StartActions advances the lane data and derives an
 * arrival window around the new centre; Update moves him until his x lies in that window, then
 * centres him and applies TransitionOnFinish. Gestures on the way only replace that queued state,
 * so the lane change runs to its end first.
 */
#include "PlexaRunnerEngine/hero/FallChangeLanePlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/LaneDestination.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FallChangeLanePlayerState,
                  "PlexaRunnerEngine.FallChangeLanePlayerState") {
    using PlexaRunnerEngine::FallChangeLanePlayerState;
    type.Field("CurrentChangeDirection", &FallChangeLanePlayerState::CurrentChangeDirection);
    type.Field("Offset", &FallChangeLanePlayerState::Offset);
    type.Field("DeltaFall", &FallChangeLanePlayerState::DeltaFall);
}

namespace PlexaRunnerEngine {

void FallChangeLanePlayerState::StartActions() {
    PlayerState::StartActions();
    CurrentTime = 0.f;
    LastHeight = 0.f;
    if (!PlayerController) return;
    const auto* config = PlayerController->Config.Get();
    if (config) {
        FallCurve = config->FallConfig.FallCurve;
        FallHeight = config->FallConfig.FallHeight;
        FallSpeed = config->FallConfig.FallVelocity;
    }
    // Without a configuration the sideways speed is 0: he sinks and runs on but keeps his x.
    ChangeLaneSpeed = config ? config->MoveConfig.MoveSpeed : 0.f;
    CurrentJumpSpeed = config ? config->JumpConfig.JumpVelocity : 0.f;
    CurrentChangeLaneSpeed = MovesRight() ? ChangeLaneSpeed : -ChangeLaneSpeed;
    // Advance changes ActualLane at once, so the data already name the new lane while he is still
    // on his way. A centre of 3 with Offset 0.2 gives a window from 2.8 to 3.2.
    const auto destination = LaneDestination::Advance(PlayerController->Data, MovesRight(), Offset);
    DestinationLaneXPosition = destination.X;
    MinDestinationX = destination.MinX;
    MaxDestinationX = destination.MaxX;
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::Fall;
}

void FallChangeLanePlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    CurrentTime += dt;
    const float x = PlayerController->transform()->position().x;
    // The window has to be wider than one sideways step to catch him: speed 10 at 0.02 s steps
    // 0.2, against a width of 0.4 for Offset 0.2.
    if (!LaneReached && x >= MinDestinationX && x <= MaxDestinationX) {
        LaneReached = true;
        IsStarted = false;
        BackToCenterLane();
        ApplyTransitionOnFinish();
        return;
    }
    // DeltaFall is not scaled by dt: -0.15 at 60 frames per second sinks him 9 units in a second.
    mover->Move(platform::Vector3(dt * CurrentChangeLaneSpeed, DeltaFall,
                                  dt * PlayerController->Data.CurrentSpeed));
}

void FallChangeLanePlayerState::BackToCenterLane() {
    if (!PlayerController) return;
    auto* hero = PlayerController->transform();
    platform::Vector3 position = hero->position();
    // Only x is replaced; the height and forward position he has reached stay.
    position.x = DestinationLaneXPosition;
    hero->SetPosition(position);
}

void FallChangeLanePlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Drop;
}

void FallChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    TransitionOnFinish = direction == ChangeLaneDirection::Right
                             ? PlayerStateEnum::FallChangeLaneRight
                             : PlayerStateEnum::FallChangeLaneLeft;
}

void FallChangeLanePlayerState::OnCollisionActionReturn(CollisionData& data) {
    WallRunOrReturn(data, !MovesRight(), Offset);
}

}  // namespace PlexaRunnerEngine
