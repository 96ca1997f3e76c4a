/*
 * Adds attacks and character effects to the base double jump. StartActions looks up the detector
 * that the swipe handlers pass on to VortaHeroMoves, and turns the effects on; FinishState turns
 * them off again before the base finishes.
 */
#include "game/hero/VortaDoubleJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDoubleJumpPlayerState, "Vorta.VortaDoubleJumpPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

namespace {

void ShowDoubleJumpEffects(const PlexaRunnerEngine::PlayerState& state, bool show) {
    // A current character of another type gives null here and simply shows no double-jump effects.
    auto* character =
        state.PlayerController
            ? dynamic_cast<VortaGameCharacter*>(state.PlayerController->CurrentCharacter.Get())
            : nullptr;
    if (character) character->ActivateDoubleJumpEffects(show);
}

}  // namespace

void VortaDoubleJumpPlayerState::StartActions() {
    DoubleJumpState::StartActions();
    // Fetched at each start, before a swipe in this state needs it.
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
    ShowDoubleJumpEffects(*this, true);
}

void VortaDoubleJumpPlayerState::FinishState() {
    ShowDoubleJumpEffects(*this, false);
    DoubleJumpState::FinishState();
}

void VortaDoubleJumpPlayerState::OnRoll() {
    VortaHeroMoves::DropFromTheAir(*this, EnemyDetector.Get());
}

void VortaDoubleJumpPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) return;
    // Zero means that there is no side attack to make, and the swipe falls through to the base
    // lane change.
    const int attack = VortaHeroMoves::SideAttackId(*this, EnemyDetector.Get(), direction);
    if (attack)
        ChangeState(attack, true);
    else
        DoubleJumpState::OnChangeLane(direction);
}

}  // namespace Vorta
