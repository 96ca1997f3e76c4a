/*
 * Raises the hero by the differences between successive curve heights. StartActions also stores
 * the apex in the shared controller data, where a jump that turns sideways reads how far it still
 * has to climb. The state ends when its time is up or on a floor contact, applying
 * TransitionOnFinish, while a roll or lane change leaves at once.
 */
#include "PlexaRunnerEngine/hero/JumpPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::JumpPlayerState, "PlexaRunnerEngine.JumpPlayerState") {}

namespace PlexaRunnerEngine {

void JumpPlayerState::ConfigJump() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    if (!config) return;
    JumpHeight = config->JumpConfig.JumpHeight;
    JumpSpeed = config->JumpConfig.JumpTime;
    JumpCurve = config->JumpConfig.JumpCurve;
}

void JumpPlayerState::StartActions() {
    PlayerState::StartActions();
    if (!PlayerController) return;
    PlayerController->Data.IsJumping = true;
    CurrentTime = 0.f;
    LastHeight = 0.f;
    ConfigJump();
    // ConfigJump is virtual and must come first, so the apex includes a height scaled by
    // DoubleJumpState.
    PlayerController->Data.JumpDestinationHeight =
        PlayerController->transform()->position().y + JumpHeight;
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::Fall;
}

void JumpPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    CurrentTime += dt;
    // Leaving before the curve is read keeps its input at 1 or below.
    if (CurrentTime > JumpSpeed) {
        IsStarted = false;
        PlayerController->Data.JumpDestinationHeight = 0.f;
        ApplyTransitionOnFinish();
        return;
    }
    const float height = JumpCurve.Evaluate(CurrentTime / JumpSpeed) * JumpHeight;
    // With JumpHeight 3, curve values 0.5 and then 0.6 give 1.5 and 1.8, a step of 0.3.
    mover->Move(
        platform::Vector3(0.f, height - LastHeight, dt * PlayerController->Data.CurrentSpeed));
    LastHeight = height;
}

void JumpPlayerState::OnJump() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // Only queued: the second jump starts when this one ends, not at the gesture.
    if (config && config->JumpConfig.CanDoubleJump && PlayerController->Data.DoubleJumpEnable)
        TransitionOnFinish = PlayerStateEnum::DoubleJump;
}

void JumpPlayerState::OnRoll() {
    ChangeState(PlayerStateEnum::Drop, true);
}

void JumpPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // JumpDestinationHeight is left set here, because JumpChangeLanePlayerState computes its
    // remaining climb from it.
    ChangeState(direction == ChangeLaneDirection::Right ? PlayerStateEnum::JumpChangeLaneRight
                                                        : PlayerStateEnum::JumpChangeLaneLeft,
                true);
}

void JumpPlayerState::OnHitFloor(CollisionData& /*data*/) {
    ApplyTransitionOnFinish();
}

}  // namespace PlexaRunnerEngine
