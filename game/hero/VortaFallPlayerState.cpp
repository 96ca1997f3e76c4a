/*
 * Turns swipes and taps during the hero's fall into attacks, jumps, drops or lane changes.
 * StartActions fetches the enemy detector, which the swipe handlers then consult. A matching enemy
 * selects an attack state; otherwise the plain move follows, and a jump that cannot happen in
 * mid-air is left in TransitionOnFinish.
 */
#include "game/hero/VortaFallPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFallPlayerState, "Vorta.VortaFallPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaFallPlayerState::StartActions() {
    FallPlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaFallPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (!config) return;
    // Both the character's config and the controller's current data must allow the double jump; if
    // either says no, the jump is only queued.
    if (!config->JumpConfig.CanDoubleJump || !PlayerController->Data.DoubleJumpEnable) {
        TransitionOnFinish = VortaPlayerStateEnum::Jump;
        return;
    }
    // UpAttack has already changed the state when it returns true, so the double jump must stay
    // its alternative.
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get()))
        ChangeState(VortaPlayerStateEnum::DoubleJump, true);
}

void VortaFallPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const bool attack = config && config->AttackConfig.DropAttack &&
                        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(), EnemyLocation::Down);
    ChangeState(attack ? int(VortaPlayerStateEnum::DropAttack) : int(VortaPlayerStateEnum::Drop),
                true);
}

void VortaFallPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) return;
    if (!VortaHeroMoves::AirSideAttack(*this, EnemyDetector.Get(), direction))
        FallPlayerState::OnChangeLane(direction);
}

void VortaFallPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::AtOnce);
}

}  // namespace Vorta
