/*
 * Continues an interrupted jump into the next lane. StartActions takes the remaining climb from
 * the JumpDestinationHeight that JumpPlayerState stored and advances the lane data. Each Update
 * adds to the clock, lets SidewaysStep approach or snap to the lane, and then asks HasEnded
 * whether to finish through End or move on. HasEnded, End and Rise are virtual, so a derived state
 * can change the finish and the climb while keeping Update.
 */
#include "PlexaRunnerEngine/hero/JumpChangeLanePlayerState.h"

#include <cmath>

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/LaneDestination.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::JumpChangeLanePlayerState,
                  "PlexaRunnerEngine.JumpChangeLanePlayerState") {
    using PlexaRunnerEngine::JumpChangeLanePlayerState;
    type.Field("CurrentChangeDirection", &JumpChangeLanePlayerState::CurrentChangeDirection);
    type.Field("Offset", &JumpChangeLanePlayerState::Offset);
    type.Field("ChangeLaneBrakeThreshold", &JumpChangeLanePlayerState::ChangeLaneBrakeThreshold);
}

namespace PlexaRunnerEngine {

void JumpChangeLanePlayerState::ConfigJump() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    if (!config) return;
    // A jump begun at height 1 with JumpHeight 3 stored 4; interrupted at 2.5 it leaves 1.5.
    JumpHeight =
        PlayerController->Data.JumpDestinationHeight - PlayerController->transform()->position().y;
    JumpTime = config->JumpConfig.JumpTime;
    JumpCurve = config->JumpConfig.JumpCurve;
}

void JumpChangeLanePlayerState::StartActions() {
    PlayerState::StartActions();
    CurrentTime = 0.f;
    LastHeight = 0.f;
    FallSpeed = 0.05f;
    if (!PlayerController) return;
    ConfigJump();
    auto& data = PlayerController->Data;
    const auto* config = PlayerController->Config.Get();
    ChangeLaneSpeed = config ? config->MoveConfig.MoveSpeed : 0.f;
    CurrentJumpSpeed = config ? config->JumpConfig.JumpVelocity : 0.f;
    CurrentChangeLaneSpeed = MovesRight() ? ChangeLaneSpeed : -ChangeLaneSpeed;
    const auto destination = LaneDestination::Advance(data, MovesRight(), Offset);
    DestinationLaneXPosition = destination.X;
    MinDestinationX = destination.MinX;
    MaxDestinationX = destination.MaxX;
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::Fall;
}

float JumpChangeLanePlayerState::SidewaysStep(float dt) {
    auto* hero = PlayerController->transform();
    platform::Vector3 position = hero->position();
    const float distance = std::abs(DestinationLaneXPosition - position.x);
    // The distance has no sign, so the direction comes from CurrentChangeLaneSpeed. At speed 10
    // and distance 0.5 he moves at 5; a threshold of 1 joins both branches without a jump in
    // speed.
    const float speed = distance < ChangeLaneBrakeThreshold ? distance * CurrentChangeLaneSpeed
                                                            : CurrentChangeLaneSpeed;
    // The braked step shrinks along with the distance, so the window, not the exact centre, ends
    // the approach.
    if (!LaneReached && position.x >= MinDestinationX && position.x <= MaxDestinationX) {
        position.x = DestinationLaneXPosition;
        hero->SetPosition(position);
        LaneReached = true;
        return 0.f;
    }
    return LaneReached ? 0.f : dt * speed;
}

void JumpChangeLanePlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    const float y = PlayerController->transform()->position().y;
    CurrentTime += dt;
    const float share = JumpCurve.Evaluate(CurrentTime / JumpTime);
    // This has to run before HasEnded, since it may set LaneReached and let the state end in the
    // same frame.
    const float sideways = SidewaysStep(dt);
    // With JumpTime 0.5, a lane reached at 0.3 s still waits for the time to pass, and one reached
    // at 0.6 s ends the state then.
    if (HasEnded(y)) {
        End();
        return;
    }
    // Rise is not scaled by dt: 0.05 at 60 frames per second lifts him 3 units in a second.
    mover->Move(platform::Vector3(sideways, Rise(), dt * PlayerController->Data.CurrentSpeed));
    LastHeight = share * JumpHeight;
}

void JumpChangeLanePlayerState::End() {
    IsStarted = false;
    // Cleared before the transition, so that an apex written by the next state as it starts is not
    // wiped.
    PlayerController->Data.JumpDestinationHeight = 0.f;
    ApplyTransitionOnFinish();
}

void JumpChangeLanePlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Drop;
}

void JumpChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    TransitionOnFinish = direction == ChangeLaneDirection::Right
                             ? PlayerStateEnum::FallChangeLaneRight
                             : PlayerStateEnum::FallChangeLaneLeft;
}

void JumpChangeLanePlayerState::OnCollisionActionReturn(CollisionData& data) {
    WallRunOrReturn(data, !MovesRight(), Offset);
}

}  // namespace PlexaRunnerEngine
