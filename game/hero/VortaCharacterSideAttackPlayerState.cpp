/*
 * Runs the shared side attack, then switches on the current character's attack effects for the
 * side held in CurrentChangeDirection.
 */
#include "game/hero/VortaCharacterSideAttackPlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCharacterSideAttackPlayerState,
                  "Vorta.VortaCharacterSideAttackPlayerState") {}

namespace Vorta {

void VortaCharacterSideAttackPlayerState::StartActions() {
    VortaSideAttackPlayerState::StartActions();
    // Without a controller or a current character the attack still starts, just without effects.
    if (auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr)
        character->ActivateAttackEffects(CurrentChangeDirection, true);
}

}  // namespace Vorta
