/*
 * Lets the hero attack or jump again while he falls into the next lane. Each swipe first looks for
 * an attack through the detector fetched in StartActions, and falls back to a plain move when
 * there is none.
 */
#include "game/hero/VortaFallChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFallChangeLanePlayerState, "Vorta.VortaFallChangeLanePlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaFallChangeLanePlayerState::StartActions() {
    FallChangeLanePlayerState::StartActions();
    // Set after the base start so that it has the last word; a FallVelocity of 10 gives a
    // FallSpeed of -10.
    if (const auto* config = VortaHeroMoves::ConfigOf(*this))
        FallSpeed = -config->FallConfig.FallVelocity;
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaFallChangeLanePlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // A character lacking either ability ignores the swipe; nothing is queued.
    if (!EnemyDetector || !config || !config->AttackConfig.JumpAttack ||
        !config->JumpConfig.CanDoubleJump)
        return;
    // An up attack does not depend on DoubleJumpEnable, but the double jump does.
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get()) &&
        PlayerController->Data.DoubleJumpEnable)
        ChangeState(VortaPlayerStateEnum::DoubleJump, true);
}

void VortaFallChangeLanePlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (!EnemyDetector || !config || !config->AttackConfig.DropAttack) return;
    // The enemies are marked before the change of state, and the result picks the drop attack or
    // the plain drop.
    const bool attack = VortaHeroMoves::MarkEnemiesAt(EnemyDetector.Get(), EnemyLocation::Down);
    ChangeState(attack ? int(VortaPlayerStateEnum::DropAttack) : int(VortaPlayerStateEnum::Drop),
                true);
}

void VortaFallChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, true)) return;
    if (!VortaHeroMoves::AirSideAttack(*this, EnemyDetector.Get(), direction))
        FallChangeLanePlayerState::OnChangeLane(direction);
}

}  // namespace Vorta
