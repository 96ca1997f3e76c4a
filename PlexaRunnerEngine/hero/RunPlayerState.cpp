/*
 * Drives the hero's ordinary run. Starting it takes up the speed left in the shared controller
 * data and finishing it writes the speed back, so speed carries over between states. The frame
 * update accelerates and moves the hero, while the fixed step reads the mover's contacts and adds
 * up time off the ground until a fall is due.
 */
#include "PlexaRunnerEngine/hero/RunPlayerState.h"

#include <algorithm>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RunPlayerState, "PlexaRunnerEngine.RunPlayerState") {}

namespace PlexaRunnerEngine {

void RunPlayerState::OnJump() {
    ChangeState(PlayerStateEnum::Jump, true);
}

void RunPlayerState::OnRoll() {
    ChangeState(PlayerStateEnum::Roll, true);
}

void RunPlayerState::StartActions() {
    PlayerState::StartActions();
    auto* controller = PlayerController.Get();
    if (!controller) return;
    controller->Data.DoubleJumpEnable = true;
    controller->Data.IsJumping = false;
    const auto* config = controller->Config.Get();
    const float configured = config ? config->MoveConfig.RunSpeed : 0.f;
    // With 12 stored and 8 configured the run starts at 12; with 0 stored it starts at 8.
    RunSpeed = CurrentSpeed =
        controller->Data.CurrentSpeed != 0.f ? controller->Data.CurrentSpeed : configured;
    MaxSpeed = config ? config->MoveConfig.MaxVelocity : 0.f;
    Acceleration = config ? config->MoveConfig.Acceleration : 0.f;
    OffsetBeforeNotify = 0.f;
}

void RunPlayerState::FinishActions() {
    if (auto* controller = PlayerController.Get()) {
        controller->Data.CurrentSpeed = CurrentSpeed;
        controller->Data.TouchingFloor = false;
        controller->Data.IsJumping = false;
    }
    PlayerState::FinishActions();
}

bool RunPlayerState::IsRunning() const {
    return IsStarted && !IsFinished && !IsPaused && PlayerController;
}

void RunPlayerState::Accelerate(float dt) {
    // At speed 9.9, acceleration 1, a frame of 0.2 s and a cap of 10, the result is 10, not 10.1.
    // A starting speed above the cap drops to it on the first frame.
    CurrentSpeed = std::min(CurrentSpeed + dt * Acceleration, MaxSpeed);
}

void RunPlayerState::CountAirborne(float dt, float limit) {
    OffsetBeforeNotify += dt;
    if (!HasReached(OffsetBeforeNotify, limit)) return;
    // Cleared before the change is requested, so further steps do not ask for the fall again while
    // it waits for an animator blend.
    IsStarted = false;
    ChangeState(PlayerStateEnum::Fall, true);
    OffsetBeforeNotify = 0.f;
}

void RunPlayerState::FixedUpdate() {
    if (!IsRunning()) return;
    auto& data = PlayerController->Data;
    auto* mover = PlayerController->characterController.Get();
    // Contact from below must be the only contact to count as floor; a missing mover counts as
    // airborne.
    data.TouchingFloor = mover && mover->collisionFlags() == platform::CollisionFlags::Below;
    if (!data.TouchingFloor) CountAirborne(platform::Time::fixedDeltaTime(), FALL_AFTER);
}

void RunPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsRunning() || !mover) return;
    const float dt = platform::Time::deltaTime();
    Accelerate(dt);
    const float x = PlayerController->transform()->position().x;
    const float laneX = PlayerController->Data.LaneX(PlayerController->Data.ActualLane);
    // The sideways step is a share of the remaining gap, so the pull eases near the lane centre:
    // 0.5 units off with a 0.02 s frame moves 0.01. The small downward push keeps pressing the
    // hero onto the floor, which the contact check depends on.
    mover->Move(platform::Vector3(dt * (laneX - x), -0.05f, dt * CurrentSpeed));
}

}  // namespace PlexaRunnerEngine
