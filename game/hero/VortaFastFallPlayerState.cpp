/*
 * Handles input while the hero falls fast. StartActions fetches the enemy detector, and each swipe
 * weighs the enemies it reports against the character's attack config before choosing between an
 * attack and the plain move. Unlike the ordinary fall, a swipe up that cannot be carried out is
 * dropped, not queued.
 */
#include "game/hero/VortaFastFallPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFastFallPlayerState, "Vorta.VortaFastFallPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaFastFallPlayerState::StartActions() {
    FastFallPlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaFastFallPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // The detector is required even for the plain double jump, because without it the swipe ends
    // here.
    if (!EnemyDetector || !config || !config->AttackConfig.JumpAttack ||
        !config->JumpConfig.CanDoubleJump)
        return;
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get()))
        ChangeState(VortaPlayerStateEnum::DoubleJump, true);
}

void VortaFastFallPlayerState::OnRoll() {
    VortaHeroMoves::DropOrDropAttack(*this, EnemyDetector.Get());
}

void VortaFastFallPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) return;
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const bool left = direction == ChangeLaneDirection::Left;
    // Looks level with the hero, at Left or Right, where the ordinary fall looks at LeftUp or
    // RightUp. A null detector counts as no enemy, so the framework's lane change runs.
    if (config && config->AttackConfig.MoveAttack &&
        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(),
                                     left ? EnemyLocation::Left : EnemyLocation::Right))
        ChangeState(left ? VortaPlayerStateEnum::LeftAttack : VortaPlayerStateEnum::RightAttack,
                    true);
    else
        FastFallPlayerState::OnChangeLane(direction);
}

void VortaFastFallPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::Never);
}

}  // namespace Vorta
