/*
 * Handles the lane change made off a wall run, taking enemies into account through the detector
 * fetched in StartActions. Swipes and the arrival both lead to ChangeLane, which tries the shared
 * wall move first and the plain lane change second.
 */
#include "game/hero/VortaWallRunChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWallRunChangeLanePlayerState,
                  "Vorta.VortaWallRunChangeLanePlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaWallRunChangeLanePlayerState::StartActions() {
    WallRunChangeLanePlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaWallRunChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) return;
    // Without a detector the engine's own handling applies. With one, a swipe the other way acts
    // at once, while a swipe in the current direction waits until this change has finished.
    if (!EnemyDetector)
        WallRunChangeLanePlayerState::OnChangeLane(direction);
    else if (direction != CurrentChangeDirection)
        ChangeLane(direction);
    else
        TransitionOnFinish = LaneChangeId(direction);
}

void VortaWallRunChangeLanePlayerState::ApplyTransitionOnFinish() {
    VortaHeroMoves::ArriveOffTheWall(
        *this, EnemyDetector.Get(),
        {VortaPlayerStateEnum::Fall, VortaPlayerStateEnum::DropAttack, VortaPlayerStateEnum::Fall},
        [this](ChangeLaneDirection direction) { ChangeLane(direction); });
}

void VortaWallRunChangeLanePlayerState::SetAnimationTrigger() {
    auto* animator = HeroAnimator();
    // Only the first configured trigger is fired, and an empty list leaves the animator alone.
    if (animator && StateConfig && !StateConfig->AnimationTriggers.empty())
        animator->SetTrigger(StateConfig->AnimationTriggers.front());
}

void VortaWallRunChangeLanePlayerState::ChangeLane(ChangeLaneDirection direction) {
    // A refused lane change does not leave the hero in this state: he goes back to running.
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    // The helper reports whether it took the change. If not, the call goes straight to
    // ChangeLanePlayerState, past the wall run's own version.
    if (!VortaHeroMoves::ChangeLaneOffTheWall(*this, EnemyDetector.Get(), direction))
        ChangeLanePlayerState::OnChangeLane(direction);
}

}  // namespace Vorta
