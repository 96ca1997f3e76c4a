/*
 * Decides when a lane swipe made during a roll off the wall takes effect. A swipe along
 * CurrentChangeDirection, or one without a detector, is left to the base roll, and another goes
 * straight to ChangeLane. The arrival helper receives the same ChangeLane as its callback.
 */
#include "game/hero/VortaWallRunRollPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWallRunRollPlayerState, "Vorta.VortaWallRunRollPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaWallRunRollPlayerState::StartActions() {
    WallRunRollPlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaWallRunRollPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!EnemyDetector || direction == CurrentChangeDirection)
        WallRunRollPlayerState::OnChangeLane(direction);
    else
        ChangeLane(direction);
}

void VortaWallRunRollPlayerState::ApplyTransitionOnFinish() {
    VortaHeroMoves::ArriveOffTheWall(
        *this, EnemyDetector.Get(),
        {VortaPlayerStateEnum::Run, VortaPlayerStateEnum::FrontAttack, 0},
        [this](ChangeLaneDirection direction) { ChangeLane(direction); });
}

void VortaWallRunRollPlayerState::ChangeLane(ChangeLaneDirection direction) {
    // Checked before the attack is tried, so a blocked side gives the run even with an enemy
    // there.
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    // The base handler is called by name: this class's own OnChangeLane could send the direction
    // back here without end.
    if (!VortaHeroMoves::ChangeLaneOffTheWall(*this, EnemyDetector.Get(), direction))
        WallRunRollPlayerState::OnChangeLane(direction);
}

}  // namespace Vorta
