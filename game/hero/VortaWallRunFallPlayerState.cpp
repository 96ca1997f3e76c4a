/*
 * Turns swipes made while falling off a wall into a state change, either at once or when the fall
 * ends. Up and down swipes can leave the state immediately, while a permitted sideways swipe only
 * writes TransitionOnFinish. ApplyTransitionOnFinish later reads that id and passes the side to
 * ChangeLane, which picks between an attack and a plain fall. StartActions resets the queue and
 * fetches the detector, so it has to run before any swipe is handled.
 */
#include "game/hero/VortaWallRunFallPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWallRunFallPlayerState, "Vorta.VortaWallRunFallPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaWallRunFallPlayerState::StartActions() {
    WallRunFallPlayerState::StartActions();
    // Clears a lane change still queued from before, which would otherwise be carried out on
    // arrival without a swipe.
    TransitionOnFinish = DefaultTransitionOnFinish;
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaWallRunFallPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // The two settings gate the attack as well as the double jump: with CanDoubleJump off, a swipe
    // up does not attack either.
    if (!config || !config->AttackConfig.JumpAttack || !config->JumpConfig.CanDoubleJump) return;
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get()))
        ChangeState(VortaPlayerStateEnum::DoubleJump, true);
}

void VortaWallRunFallPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // With DropAttack off even the plain drop is unavailable, and the swipe does nothing.
    if (!config || !config->AttackConfig.DropAttack) return;
    const bool attack = VortaHeroMoves::MarkEnemiesAt(EnemyDetector.Get(), EnemyLocation::Down);
    ChangeState(attack ? int(VortaPlayerStateEnum::DropAttack) : int(VortaPlayerStateEnum::Drop),
                true);
}

void VortaWallRunFallPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::Queued);
}

void VortaWallRunFallPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    // A later permitted swipe overwrites an earlier one, so left then right arrives as right.
    if (EnemyDetector) TransitionOnFinish = LaneChangeId(direction);
}

void VortaWallRunFallPlayerState::ApplyTransitionOnFinish() {
    const bool left = TransitionOnFinish == VortaPlayerStateEnum::ChangeLaneLeft;
    const bool right = TransitionOnFinish == VortaPlayerStateEnum::ChangeLaneRight;
    if ((left || right) && CanApplyTransitionOnFinish())
        ChangeLane(left ? ChangeLaneDirection::Left : ChangeLaneDirection::Right);
    else
        ChangeState(VortaPlayerStateEnum::Run, true);
}

void VortaWallRunFallPlayerState::ChangeLane(ChangeLaneDirection direction) {
    // Without a detector the fall has already ended: the run, not a hero left without a move.
    if (!PlayerController || !EnemyDetector) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    // An id of 0 stands for no attack: a Left move without one ends in FallChangeLaneLeft.
    const int attack = VortaHeroMoves::SideAttackId(*this, EnemyDetector.Get(), direction);
    const int fall = direction == ChangeLaneDirection::Left
                         ? VortaPlayerStateEnum::FallChangeLaneLeft
                         : VortaPlayerStateEnum::FallChangeLaneRight;
    ChangeState(attack ? attack : fall, true);
}

}  // namespace Vorta
