/*
 * Carries out the merge in a single pass at the start of the state: it picks the form id, shows
 * the particle, asks the transformation manager for the form and leaves through the finishing
 * transition. Nothing waits for a later update.
 */
#include "game/hero/VortaMechlinTransformationPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "game/hero/VortaMechlinMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMechlinTransformationPlayerState,
                  "Vorta.VortaMechlinTransformationPlayerState") {
    using Vorta::VortaMechlinTransformationPlayerState;
    type.Field("ObjectToTransform", &VortaMechlinTransformationPlayerState::ObjectToTransform);
    type.Field("TransformParticle", &VortaMechlinTransformationPlayerState::TransformParticle);
}

namespace Vorta {

void VortaMechlinTransformationPlayerState::StartActions() {
    MechlinGameCharacter* alien = VortaMechlinMoves::CharacterOf(*this);
    // A skill in use ends at its next update.
    if (auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr)
        if (character->SpecialSkill) character->SpecialSkill->SkillTime = 0.f;
    // An id recorded by the alien replaces the field's value, so this must come before the swap
    // below reads the field.
    if (alien && !alien->ObjectToTransformId.empty())
        ObjectToTransform = alien->ObjectToTransformId;
    VortaPlayerState::StartActions();
    // Done before the swap, while the alien fetched at the top is still the character in play.
    if (alien && TransformParticle)
        alien->InstantiateTansformParticle(TransformParticle.Get(), true);
    TransformMechlinInEnemy();
}

void VortaMechlinTransformationPlayerState::TransformMechlinInEnemy() {
    auto* hero = dynamic_cast<VortaPlayerController*>(PlayerController.Get());
    // Without the hero's controller or its transformation manager there is no swap.
    if (TransformationManager* device = hero ? hero->TransformationManager.Get() : nullptr)
        device->TransformIntoMechlinType(ObjectToTransform);
    // Runs even when the swap was skipped; otherwise the state would stay active with its gestures
    // and contacts switched off.
    ApplyTransitionOnFinish();
}

}  // namespace Vorta
