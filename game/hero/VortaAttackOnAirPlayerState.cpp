/*
 * A jump state whose arc comes from AttackFromAbovePlayerState's bounce setup instead of its own.
 * StartActions fetches the enemy detector that side swipes and jumps then use to look for an
 * attack to chain.
 */
#include "game/hero/VortaAttackOnAirPlayerState.h"

#include "PlexaRunnerEngine/hero/AttackFromAbovePlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaAttackOnAirPlayerState, "Vorta.VortaAttackOnAirPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaAttackOnAirPlayerState::ConfigJump() {
    PlexaRunnerEngine::AttackFromAbovePlayerState::ConfigBounce(*this);
}

void VortaAttackOnAirPlayerState::StartActions() {
    JumpPlayerState::StartActions();
    if (PlayerController) PlayerController->Data.AttackPosition = false;
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaAttackOnAirPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) return;
    const int attack = VortaHeroMoves::SideAttackId(*this, EnemyDetector.Get(), direction);
    // A zero id means no side attack was found, and the swipe becomes a plain lane change; a
    // nonzero id is itself the state to enter.
    if (attack)
        ChangeState(attack, true);
    else
        JumpPlayerState::OnChangeLane(direction);
}

void VortaAttackOnAirPlayerState::OnJump() {
    JumpPlayerState::OnJump();
    VortaHeroMoves::UpAttack(*this, EnemyDetector.Get());
}

}  // namespace Vorta
