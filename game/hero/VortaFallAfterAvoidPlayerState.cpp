/*
 * Splits input during the fall into moves that wait and moves that act now. Waiting moves share
 * the single TransitionOnFinish slot, so the latest one wins, while attacks and the double jump
 * change state directly.
 */
#include "game/hero/VortaFallAfterAvoidPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFallAfterAvoidPlayerState, "Vorta.VortaFallAfterAvoidPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaFallAfterAvoidPlayerState::StartActions() {
    FallPlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaFallAfterAvoidPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // Right is the one direction tested; other values queue the left lane.
    TransitionOnFinish = direction == ChangeLaneDirection::Right
                             ? VortaPlayerStateEnum::ChangeLaneRight
                             : VortaPlayerStateEnum::ChangeLaneLeft;
}

void VortaFallAfterAvoidPlayerState::OnJump() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // Without a detector, the jump attack or the double jump, the swipe becomes an ordinary jump
    // for later.
    if (!EnemyDetector || !config || !config->AttackConfig.JumpAttack ||
        !config->JumpConfig.CanDoubleJump) {
        TransitionOnFinish = VortaPlayerStateEnum::Jump;
        return;
    }
    // The double jump is the fallback when UpAttack reports that it did nothing.
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get()))
        ChangeState(VortaPlayerStateEnum::DoubleJump, true);
}

void VortaFallAfterAvoidPlayerState::OnRoll() {
    VortaHeroMoves::DropOrDropAttack(*this, EnemyDetector.Get());
}

void VortaFallAfterAvoidPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::AtOnce);
}

}  // namespace Vorta
