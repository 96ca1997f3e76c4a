/*
 * Runs a lane change made in mid-jump and decides when it is over and what a further swipe does.
 * StartActions records the starting height and takes the detector; HasEnded measures the climb
 * from that height, and End passes on to TransitionOnFinish. Swipes enter through OnChangeLane,
 * which sends a reversal to ChangeLane, where it may become a side attack.
 */
#include "game/hero/VortaJumpChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJumpChangeLanePlayerState, "Vorta.VortaJumpChangeLanePlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaJumpChangeLanePlayerState::StartActions() {
    JumpChangeLanePlayerState::StartActions();
    // Set at every start, so a value given to the field beforehand does not last into the state.
    JumpSpeed = 0.05f;
    if (!PlayerController) return;
    startHeight_ = PlayerController->transform()->position().y;
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

bool VortaJumpChangeLanePlayerState::HasEnded(float y) const {
    // Both conditions must hold: a hero who reaches the lane early goes on climbing, and one who
    // is high enough waits for the lane. With JumpHeight 1 and 0.05 a frame, the climb takes about
    // 21 frames, since exactly 1 is not yet enough.
    return LaneReached && y - startHeight_ > JumpHeight;
}

void VortaJumpChangeLanePlayerState::End() {
    IsStarted = false;
    // Cleared before the state change, so the next state does not find this jump's height.
    PlayerController->Data.JumpDestinationHeight = 0.f;
    ChangeState(TransitionOnFinish, true);
}

void VortaJumpChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) return;
    if (EnemyDetector && direction != CurrentChangeDirection)
        ChangeLane(direction);
    else
        JumpChangeLanePlayerState::OnChangeLane(direction);
}

void VortaJumpChangeLanePlayerState::ChangeLane(ChangeLaneDirection direction) {
    // OnChangeLane has already made this test; it matters to a direct caller, for whom a blocked
    // lane means a fall rather than an ignored swipe.
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) {
        ChangeState(VortaPlayerStateEnum::Fall, true);
        return;
    }
    if (!EnemyDetector) {
        JumpChangeLanePlayerState::OnChangeLane(direction);
        return;
    }
    const bool left = direction == ChangeLaneDirection::Left;
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (config && config->AttackConfig.MoveAttack &&
        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(),
                                     left ? EnemyLocation::Left : EnemyLocation::Right)) {
        ChangeState(left ? VortaPlayerStateEnum::LeftAttack : VortaPlayerStateEnum::RightAttack,
                    true);
        return;
    }
    JumpChangeLanePlayerState::OnChangeLane(direction);
}

}  // namespace Vorta
