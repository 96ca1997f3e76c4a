/*
 * Adds attack chaining to the bounce. StartActions fetches the enemy detector once, and the swipe
 * handlers pass it to VortaHeroMoves, which tries the attack for that gesture; a side swipe that
 * finds no attack falls back to the base lane change.
 */
#include "game/hero/VortaAttackFromAbovePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaAttackFromAbovePlayerState, "Vorta.VortaAttackFromAbovePlayerState") {
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaAttackFromAbovePlayerState::StartActions() {
    AttackFromAbovePlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaAttackFromAbovePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // Checked before the attack too, so a side attack also needs a lane the hero may enter.
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) return;
    if (!VortaHeroMoves::AirSideAttack(*this, EnemyDetector.Get(), direction))
        AttackFromAbovePlayerState::OnChangeLane(direction);
}

void VortaAttackFromAbovePlayerState::OnJump() {
    AttackFromAbovePlayerState::OnJump();
    VortaHeroMoves::UpAttack(*this, EnemyDetector.Get());
}

void VortaAttackFromAbovePlayerState::OnRoll() {
    VortaHeroMoves::DropFromTheAir(*this, EnemyDetector.Get());
}

void VortaAttackFromAbovePlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::Queued);
}

}  // namespace Vorta
