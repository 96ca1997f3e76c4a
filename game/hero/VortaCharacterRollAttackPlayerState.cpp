/*
 * Extends the roll attack with the current character's own effects: the start switches them on
 * after the base start, and ShowParticle plays a single one by id.
 */
#include "game/hero/VortaCharacterRollAttackPlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCharacterRollAttackPlayerState,
                  "Vorta.VortaCharacterRollAttackPlayerState") {}

namespace Vorta {

void VortaCharacterRollAttackPlayerState::StartActions() {
    VortaRollAttackPlayerState::StartActions();
    if (auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr)
        character->ActivateAttackEffects(PlexaRunnerEngine::ChangeLaneDirection::None, true);
}

platform::ParticleSystem* VortaCharacterRollAttackPlayerState::ShowParticle(
    const std::string& particleId) {
    auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    auto* particles = character ? character->ParticlesController.Get() : nullptr;
    // Null when there is no hero, character or particle controller, so callers have to check the
    // result.
    return particles ? particles->PlayParticle(particleId) : nullptr;
}

}  // namespace Vorta
