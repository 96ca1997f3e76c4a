/*
 * Replaces the curve of the base fall with a constant descent. Update has no time limit and
 * applies no transition, so the state lasts until something else changes it, such as the inherited
 * gestures.
 */
#include "PlexaRunnerEngine/hero/FastFallPlayerState.h"

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FastFallPlayerState, "PlexaRunnerEngine.FastFallPlayerState") {
}

namespace PlexaRunnerEngine {

void FastFallPlayerState::StartActions() {
    FallPlayerState::StartActions();
    CurrentTime = 0.f;
    LastHeight = 0.f;
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    FastFallSpeed = config ? config->FallConfig.FastFallVelocity : 0.f;
}

void FastFallPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const float dt = platform::Time::deltaTime();
    // FastFallSpeed 15 at 0.02 s lowers him by 0.3.
    mover->Move(
        platform::Vector3(0.f, -dt * FastFallSpeed, dt * PlayerController->Data.CurrentSpeed));
}

}  // namespace PlexaRunnerEngine
