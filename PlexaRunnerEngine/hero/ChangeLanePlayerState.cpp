/*
 * Carries the hero sideways from one lane to the next. StartActions obtains the target x and its
 * arrival window, Update steers the character mover towards it, and arrival snaps him to the
 * centre and applies TransitionOnFinish. Input during the move either queues the next state there
 * or, for a change the opposite way, switches at once. A side contact or lost ground can also end
 * the move early.
 */
#include "PlexaRunnerEngine/hero/ChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/LaneDestination.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

namespace {

[[maybe_unused]] const bool directionRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::ChangeLaneDirection>(
        "PlexaRunnerEngine.ChangeLaneDirection",
        {{"Right", 0}, {"Left", 1}, {"None", 2}, {"Count", 3}});

}  // namespace

PLATFORM_REGISTER(PlexaRunnerEngine::ChangeLanePlayerState,
                  "PlexaRunnerEngine.ChangeLanePlayerState") {
    using PlexaRunnerEngine::ChangeLanePlayerState;
    type.Field("CurrentChangeDirection", &ChangeLanePlayerState::CurrentChangeDirection);
    type.Field("Offset", &ChangeLanePlayerState::Offset);
    type.Field("ChangeLaneBrakeThreshold", &ChangeLanePlayerState::ChangeLaneBrakeThreshold);
    type.Field("OffsetBeforeNotify", &ChangeLanePlayerState::OffsetBeforeNotify);
}

namespace PlexaRunnerEngine {

// None and Count give the left id too, which agrees with MovesRight().
int ChangeLanePlayerState::LaneChangeId(ChangeLaneDirection direction) {
    return direction == ChangeLaneDirection::Right ? PlayerStateEnum::ChangeLaneRight
                                                   : PlayerStateEnum::ChangeLaneLeft;
}

void ChangeLanePlayerState::OnJump() {
    // Only queued until arrival. Roll and a same-way lane change write the same field, so the last
    // input wins.
    TransitionOnFinish = PlayerStateEnum::Jump;
}

void ChangeLanePlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Roll;
}

void ChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // Reversing interrupts the move, while a second change the same way waits until this one has
    // reached its centre.
    if (direction != CurrentChangeDirection)
        ChangeState(LaneChangeId(direction), true);
    else
        TransitionOnFinish = LaneChangeId(direction);
}

void ChangeLanePlayerState::OnCollisionActionReturn(CollisionData& data) {
    if (!data.HitInfo || !IsSideMoving(data.HitInfo->normal, 0.9f)) return;
    // The state's own direction tells which side the wall is on. A wall run stays on that side,
    // but the return goes the other way: blocked while moving left, the hero enters
    // ReturnToTrackRight.
    const bool left = !MovesRight();
    if (CanDoWallRun(data))
        ChangeState(left ? PlayerStateEnum::WallRunLeft : PlayerStateEnum::WallRunRight, true);
    else
        ChangeState(left ? PlayerStateEnum::ReturnToTrackRight : PlayerStateEnum::ReturnToTrackLeft,
                    true);
}

void ChangeLanePlayerState::StartActions() {
    PlayerState::StartActions();
    PlayStateSound();
    auto* controller = PlayerController.Get();
    const auto* config = controller ? controller->Config.Get() : nullptr;
    if (!controller) return;
    auto& data = controller->Data;
    ChangeLaneSpeed = config ? config->MoveConfig.MoveSpeed : 0.f;
    CurrentChangeLaneSpeed = MovesRight() ? ChangeLaneSpeed : -ChangeLaneSpeed;
    const auto destination = LaneDestination::Advance(data, MovesRight(), Offset);
    DestinationLaneXPosition = destination.X;
    MinDestinationX = destination.MinX;
    MaxDestinationX = destination.MaxX;
    // A transition already queued is kept; None becomes Run so that arrival has a state to go to.
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::Run;
}

void ChangeLanePlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float x = PlayerController->transform()->position().x;
    // A window is needed because the steps shrink as the hero nears the centre and would hardly
    // ever land on it exactly. A centre at 2 with an Offset of 0.1 is reached from 1.9 to 2.1.
    if (x >= MinDestinationX && x <= MaxDestinationX) {
        IsStarted = false;
        BackToCenterLane();
        ApplyTransitionOnFinish();
        return;
    }
    const float dt = platform::Time::deltaTime();
    // Positive before the centre in both directions, since the sign sits in
    // CurrentChangeLaneSpeed. From x 0 to -2 at speed -10 and dt 0.02, remaining is 2 and the step
    // -0.4; the next frame has 1.6 left and moves -0.32. Past the centre it turns negative and
    // steers back.
    const float remaining =
        MovesRight() ? DestinationLaneXPosition - x : x - DestinationLaneXPosition;
    const auto* config = PlayerController->Config.Get();
    const float runSpeed = config ? config->MoveConfig.RunSpeed : 0.f;
    mover->Move(platform::Vector3(dt * CurrentChangeLaneSpeed * remaining,
                                  x >= 0.5f * MinDestinationX ? -0.01f : 0.f, dt * runSpeed));
}

void ChangeLanePlayerState::FixedUpdate() {
    if (!IsMoving()) return;
    auto* mover = PlayerController->characterController.Get();
    auto& data = PlayerController->Data;
    data.TouchingFloor = mover && mover->collisionFlags() == platform::CollisionFlags::Below;
    if (data.TouchingFloor) return;
    // Short gaps in the floor are tolerated: with a fixed step of 0.02 s it takes about five
    // airborne steps to reach FALL_AFTER.
    OffsetBeforeNotify += platform::Time::fixedDeltaTime();
    if (!HasReached(OffsetBeforeNotify, FALL_AFTER)) return;
    IsStarted = false;
    // Snapping first makes the fall start on the destination lane's centre instead of between two
    // lanes.
    BackToCenterLane();
    ChangeState(PlayerStateEnum::Fall, true);
    OffsetBeforeNotify = 0.f;
}

void ChangeLanePlayerState::BackToCenterLane() {
    if (!PlayerController) return;
    auto* hero = PlayerController->transform();
    platform::Vector3 position = hero->position();
    // Only x is replaced, so height and progress along the track are kept.
    position.x = DestinationLaneXPosition;
    hero->SetPosition(position);
}

}  // namespace PlexaRunnerEngine
