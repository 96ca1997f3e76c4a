/*
 * Turns gestures made during the return to the track into immediate state changes: an attack when
 * the config allows it and an enemy is found on that side, else the plain jump, roll or lane
 * change. The handlers ask for the detector at each gesture instead of reading the stored one.
 */
#include "game/hero/VortaReturnToTrackPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaReturnToTrackPlayerState, "Vorta.VortaReturnToTrackPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaReturnToTrackPlayerState::StartState() {
    // Stored first, so it is in place for whatever the base start sets off.
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
    ReturnToTrackPlayerState::StartState();
}

void VortaReturnToTrackPlayerState::OnJump() {
    // The jump follows only when the up attack did not take the gesture.
    if (!VortaHeroMoves::UpAttack(*this, VortaHeroMoves::DetectorOf(*this)))
        ChangeState(VortaPlayerStateEnum::Jump, true);
}

void VortaReturnToTrackPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const bool attack =
        config && config->AttackConfig.RollAttack &&
        VortaHeroMoves::NearestEnemy(VortaHeroMoves::DetectorOf(*this), EnemyLocation::Front);
    ChangeState(attack ? int(VortaPlayerStateEnum::FrontAttack) : int(VortaPlayerStateEnum::Roll),
                true);
}

void VortaReturnToTrackPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // A refused lane ends the gesture before enemies are looked for, so it brings no side attack
    // either.
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) return;
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const bool left = direction == ChangeLaneDirection::Left;
    // Marking comes last in the condition because it acts on enemies: without MoveAttack none are
    // marked.
    if (config && config->AttackConfig.MoveAttack &&
        VortaHeroMoves::MarkEnemiesAt(VortaHeroMoves::DetectorOf(*this),
                                      left ? EnemyLocation::Left : EnemyLocation::Right))
        ChangeState(left ? VortaPlayerStateEnum::LeftAttack : VortaPlayerStateEnum::RightAttack,
                    true);
    else
        ChangeState(LaneChangeId(direction), true);
}

}  // namespace Vorta
