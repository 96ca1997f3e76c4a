/*
 * Update moves the hero down and forward each frame and never ends the state itself. Gestures only
 * overwrite TransitionOnFinish, so the last one before landing wins, and OnHitFloor applies it.
 */
#include "PlexaRunnerEngine/hero/DropPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DropPlayerState, "PlexaRunnerEngine.DropPlayerState") {}

namespace PlexaRunnerEngine {

void DropPlayerState::StartActions() {
    PlayerState::StartActions();
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    DropSpeed = config ? config->DropConfig.DropVelocity : 0.f;
    // A transition that is already set here is kept; only an empty one becomes the roll.
    if (TransitionOnFinish == PlayerStateEnum::None) TransitionOnFinish = PlayerStateEnum::Roll;
}

void DropPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    // With DropSpeed 20, CurrentSpeed 10 and a frame of 0.02 s he goes down 0.4 and forward 0.1.
    mover->Move(
        platform::Vector3(0.f, -dt * DropSpeed, dt * PlayerController->Data.CurrentSpeed * 0.5f));
}

void DropPlayerState::OnJump() {
    TransitionOnFinish = PlayerStateEnum::Jump;
}

void DropPlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Roll;
}

void DropPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    TransitionOnFinish = direction == ChangeLaneDirection::Left ? PlayerStateEnum::ChangeLaneLeft
                                                                : PlayerStateEnum::ChangeLaneRight;
}

void DropPlayerState::OnHitFloor(CollisionData& /*data*/) {
    ApplyTransitionOnFinish();
}

}  // namespace PlexaRunnerEngine
