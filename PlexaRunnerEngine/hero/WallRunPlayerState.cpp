/*
 * Starting the state copies the wall-run settings, turns the push towards the wall and queues the
 * fall away from it. Update then spends time and distance while moving the hero, and FixedUpdate
 * watches for the wall ending. Gestures change state directly, while running out of distance or
 * wall goes through the queued fall. The target height lives in the controller's shared Data: a
 * gesture leaves it there for the wall jump to read, and the fall resets it to 0.
 */
#include "PlexaRunnerEngine/hero/WallRunPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::WallRunPlayerState, "PlexaRunnerEngine.WallRunPlayerState") {
    using PlexaRunnerEngine::WallRunPlayerState;
    type.Field("CurrentWallDirection", &WallRunPlayerState::CurrentWallDirection);
    type.Field("FixVelocityToWall", &WallRunPlayerState::FixVelocityToWall);
}

namespace PlexaRunnerEngine {

ChangeLaneDirection WallRunPlayerState::AwayFromWall() const {
    return WallOnLeft() ? ChangeLaneDirection::Right : ChangeLaneDirection::Left;
}

void WallRunPlayerState::OnJump() {
    ChangeState(WallOnLeft() ? PlayerStateEnum::WallRunJumpRight : PlayerStateEnum::WallRunJumpLeft,
                true);
}

void WallRunPlayerState::OnRoll() {
    ChangeState(WallOnLeft() ? PlayerStateEnum::WallRunRollRight : PlayerStateEnum::WallRunRollLeft,
                true);
}

void WallRunPlayerState::OnTap() {
    ChangeState(PlayerStateEnum::WallRunTap, true);
}

void WallRunPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // A swipe into the wall is ignored: with the wall on the left only Right passes.
    if (direction != AwayFromWall()) return;
    ChangeState(WallOnLeft() ? PlayerStateEnum::WallRunChangeLaneRight
                             : PlayerStateEnum::WallRunChangeLaneLeft,
                true);
}

void WallRunPlayerState::StartActions() {
    PlayerState::StartActions();
    auto* controller = PlayerController.Get();
    if (!controller) return;
    CurrentTime = 0.f;
    // A height left over from an earlier run would be subtracted from the first climb.
    LastHeight = 0.f;
    if (const auto* config = controller->Config.Get()) {
        const auto& wallRun = config->WallRunConfig;
        WallRunHeight = wallRun.WallRunHeight;
        WallRunCurve = wallRun.StartWallRunCurve;
        // The setting named JumpSpeed serves as a duration here: CurrentTime is compared with it
        // and divided by it.
        WallRunTime = wallRun.JumpSpeed;
        WallRunDistance = wallRun.WallRunDistance;
    }
    // An absolute height, so the configured rise must be read first: from y = 1 with a
    // WallRunHeight of 2 the target is 3.
    controller->Data.JumpDestinationHeight = controller->transform()->position().y + WallRunHeight;
    if (WallOnLeft()) FixVelocityToWall = -FixVelocityToWall;
    TransitionOnFinish =
        WallOnLeft() ? PlayerStateEnum::WallRunFallRight : PlayerStateEnum::WallRunFallLeft;
}

void WallRunPlayerState::FixedUpdate() {
    // Missing contact is tolerated until the rise time has passed; only then can losing the wall
    // end the run.
    if (!IsMoving() || CurrentTime <= WallRunTime) return;
    const auto* mover = PlayerController->characterController.Get();
    if (mover && LostWall(mover->collisionFlags())) ApplyTransitionOnFinishWall();
}

void WallRunPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    CurrentTime += dt;
    const auto* config = PlayerController->Config.Get();
    const bool endless = config && config->WallRunConfig.InfiniteWallRun;
    // Tested before moving, so the frame that uses up the distance still moves in full: with 0.1
    // left and a forward step of 0.3 the remainder becomes -0.2, and the next update starts the
    // fall. An endless run keeps counting below zero without effect.
    if (WallRunDistance <= 0.f && !endless) {
        ApplyTransitionOnFinishWall();
        return;
    }
    const float forward = dt * PlayerController->Data.CurrentSpeed;
    mover->Move(platform::Vector3(FixVelocityToWall, VerticalStep(dt), forward));
    WallRunDistance -= forward;
}

float WallRunPlayerState::VerticalStep(float /*dt*/) {
    // The curve gives the total height so far, while Move needs only the difference: with a
    // WallRunHeight of 2, curve values of 0.25 and then 0.4 give heights 0.5 and 0.8, so the
    // second step is 0.3.
    const float height = WallRunCurve.Evaluate(CurrentTime / WallRunTime) * WallRunHeight;
    const float step = height - LastHeight;
    LastHeight = height;
    return step;
}

void WallRunPlayerState::ApplyTransitionOnFinishWall() {
    IsStarted = false;
    // Cleared before the change of state, so the state that follows does not start with the old
    // target.
    if (PlayerController) PlayerController->Data.JumpDestinationHeight = 0.f;
    ApplyTransitionOnFinish();
}

}  // namespace PlexaRunnerEngine
