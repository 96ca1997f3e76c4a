/*
 * Start works out the neighbouring lane, its arrival window and a signed sideways speed; each
 * update then lowers the hero while he closes in on that lane. Gestures made meanwhile do not
 * interrupt the movement: they replace the state queued in TransitionOnFinish, the last one
 * winning. That state begins when the lane has been reached or the floor is hit.
 */
#include "PlexaRunnerEngine/hero/WallRunRollPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/LaneDestination.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::WallRunRollPlayerState,
                  "PlexaRunnerEngine.WallRunRollPlayerState") {
    using PlexaRunnerEngine::WallRunRollPlayerState;
    type.Field("CurrentChangeDirection", &WallRunRollPlayerState::CurrentChangeDirection);
    type.Field("Offset", &WallRunRollPlayerState::Offset);
}

namespace PlexaRunnerEngine {

void WallRunRollPlayerState::OnJump() {
    TransitionOnFinish = PlayerStateEnum::Jump;
}

void WallRunRollPlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Roll;
}

void WallRunRollPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    TransitionOnFinish = direction == ChangeLaneDirection::Right ? PlayerStateEnum::ChangeLaneRight
                                                                 : PlayerStateEnum::ChangeLaneLeft;
}

void WallRunRollPlayerState::StartActions() {
    PlayerState::StartActions();
    auto* controller = PlayerController.Get();
    if (!controller) return;
    // With no config both speeds keep the values they had.
    if (const auto* config = controller->Config.Get()) {
        DropSpeed = config->DropConfig.DropVelocity;
        ChangeLaneSpeed = config->MoveConfig.MoveSpeed;
    }
    // Follows the config read because the sign goes on the speed just loaded: 8 becomes -8 when
    // moving left.
    CurrentChangeLaneSpeed = MovesRight() ? ChangeLaneSpeed : -ChangeLaneSpeed;
    const auto destination = LaneDestination::Advance(controller->Data, MovesRight(), Offset);
    DestinationLaneXPosition = destination.X;
    MinDestinationX = destination.MinX;
    MaxDestinationX = destination.MaxX;
    // A state queued earlier is kept; only None falls back to the roll.
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::Roll;
}

void WallRunRollPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    auto* hero = PlayerController->transform();
    platform::Vector3 position = hero->position();
    float sideways = 0.f;
    // Must come before the window test: after the snap the hero is still inside the window and
    // would be snapped again each frame without ever handing over.
    if (LaneReached) {
        IsStarted = false;
        ApplyTransitionOnFinish();
    } else if (position.x >= MinDestinationX && position.x <= MaxDestinationX) {
        // Only x is replaced on the local copy, so the height and forward position survive the
        // write back.
        position.x = DestinationLaneXPosition;
        hero->SetPosition(position);
        LaneReached = true;
    } else {
        sideways = dt * CurrentChangeLaneSpeed;
    }
    // Shared by all three branches: the hero keeps dropping and advancing in the snap frame and in
    // the hand-over frame, with a sideways part of 0 in both.
    mover->Move(platform::Vector3(sideways, -dt * DropSpeed,
                                  0.5f * dt * PlayerController->Data.CurrentSpeed));
}

}  // namespace PlexaRunnerEngine
