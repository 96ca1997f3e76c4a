/*
 * Turns a curve over normalised time into height differences that the character mover applies
 * frame by frame. StartActions resets the clock and reads the configuration, and Update advances
 * until the time is up. Gestures do not wait for that: they change the state at once.
 */
#include "PlexaRunnerEngine/hero/FallPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FallPlayerState, "PlexaRunnerEngine.FallPlayerState") {}

namespace PlexaRunnerEngine {

void FallPlayerState::ConfigFall() {
    CurrentTime = 0.f;
    LastHeight = 0.f;
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // Without a configuration the curve, height and time keep their earlier values.
    if (!config) return;
    FallCurve = config->FallConfig.FallCurve;
    FallHeight = config->FallConfig.FallHeight;
    FallSpeed = config->FallConfig.FallVelocity;
}

void FallPlayerState::StartActions() {
    PlayerState::StartActions();
    ConfigFall();
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::FastFall;
}

void FallPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    CurrentTime += dt;
    // Testing the time first keeps the curve's input at 1 or below, and a FallSpeed of 0 leaves
    // here before the division once time has advanced.
    if (CurrentTime > FallSpeed) {
        IsStarted = false;
        ApplyTransitionOnFinish();
        return;
    }
    const float height = FallCurve.Evaluate(CurrentTime / FallSpeed) * FallHeight;
    // The mover takes a step, not a height: FallHeight -4 with curve values 0.25 and then 0.5
    // gives -1 and -2, a step of -1.
    LastDeltaFall = height - LastHeight;
    mover->Move(platform::Vector3(0.f, LastDeltaFall, dt * PlayerController->Data.CurrentSpeed));
    LastHeight = height;
}

void FallPlayerState::OnJump() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // DoubleJumpState clears DoubleJumpEnable when it starts.
    if (config && config->JumpConfig.CanDoubleJump && PlayerController->Data.DoubleJumpEnable)
        ChangeState(PlayerStateEnum::DoubleJump, true);
}

void FallPlayerState::OnRoll() {
    ChangeState(PlayerStateEnum::Drop, true);
}

void FallPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    ChangeState(direction == ChangeLaneDirection::Right ? PlayerStateEnum::FallChangeLaneRight
                                                        : PlayerStateEnum::FallChangeLaneLeft,
                true);
}

}  // namespace PlexaRunnerEngine
