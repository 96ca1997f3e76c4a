/*
 * Moves the hero forward in frame steps while adding up the distance covered, then hands over to
 * the next state. Starting the actions shrinks the capsule and fixes the speed and limit for the
 * whole roll; finishing them puts the configured capsule back.
 */
#include "PlexaRunnerEngine/hero/RollPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::RollPlayerState, "PlexaRunnerEngine.RollPlayerState") {}

namespace PlexaRunnerEngine {

namespace {

// Per frame: keeps the rolling hero on the ground.
constexpr float kDownwardPush = -0.05f;

}  // namespace

void RollPlayerState::StartActions() {
    PlayerState::StartActions();
    if (!PlayerController) return;
    CurrentDistance = 0.f;
    // The height is halved from the mover's current value, not the configured one, so this relies
    // on an earlier roll having restored it: 2 becomes 1, but 1 would become 0.5.
    if (auto* mover = PlayerController->characterController.Get())
        SetCharacterController(platform::Vector3(0.f), mover->height() * 0.5f);
    const auto* config = PlayerController->Config.Get();
    RollSpeed = PlayerController->Data.CurrentSpeed;
    // A zero speed would leave the roll in place, never reaching its distance, so the configured
    // run speed stands in.
    if (RollSpeed == 0.f && config) RollSpeed = config->MoveConfig.RunSpeed;
    MaxRollDistance = config ? config->RollConfig.RollDistance : 0.f;
}

void RollPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float step = platform::Time::deltaTime() * RollSpeed;
    CurrentDistance += step;
    // The step that passes the limit is not taken: with a limit of 4 and steps of 1.5, the hero
    // moves 3 units and the third step, reaching 4.5, ends the roll.
    if (CurrentDistance > MaxRollDistance) {
        // Clearing the flag keeps later frames from asking for the transition again while the
        // change is pending.
        IsStarted = false;
        ApplyTransitionOnFinish();
        return;
    }
    mover->Move(platform::Vector3(0.f, kDownwardPush, step));
}

void RollPlayerState::FinishActions() {
    if (const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr)
        SetCharacterController(config->CharacterControllerConfig.Center,
                               config->CharacterControllerConfig.Height);
    PlayerState::FinishActions();
}

void RollPlayerState::SetCharacterController(platform::Vector3 center, float height) {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!mover) return;
    mover->SetCenter(center);
    mover->SetHeight(height);
}

void RollPlayerState::OnJump() {
    ChangeState(PlayerStateEnum::Jump, true);
}

void RollPlayerState::OnRoll() {
    ChangeState(PlayerStateEnum::Roll, true);
}

}  // namespace PlexaRunnerEngine
