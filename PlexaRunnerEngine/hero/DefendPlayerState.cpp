/*
 * Starts the controller's invulnerable time and leaves at the first update that finds the state
 * running. A jump or roll that arrives before that update is queued and followed on leaving.
 */
#include "PlexaRunnerEngine/hero/DefendPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DefendPlayerState, "PlexaRunnerEngine.DefendPlayerState") {
    type.Field("DefendingTime", &PlexaRunnerEngine::DefendPlayerState::DefendingTime);
}

namespace PlexaRunnerEngine {

void DefendPlayerState::StartActions() {
    PlayerState::StartActions();
    if (PlayerController) PlayerController->StartInvulnerableTime();
}

void DefendPlayerState::OnJump() {
    TransitionOnFinish = PlayerStateEnum::Jump;
}

void DefendPlayerState::OnRoll() {
    TransitionOnFinish = PlayerStateEnum::Roll;
}

void DefendPlayerState::Update() {
    if (!IsStarted || IsFinished || IsPaused) return;
    // With the flag cleared before the hand-over, the guard above turns away a repeated Update.
    IsStarted = false;
    ApplyTransitionOnFinish();
}

}  // namespace PlexaRunnerEngine
