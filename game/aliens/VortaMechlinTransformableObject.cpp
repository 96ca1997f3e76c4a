/*
 * Keeps an object's colour and particle indicator in step with the hero's current character. On
 * enable it reads the present situation once, then follows events for transformations, their end
 * and the skill's activation. The handlers work through ChangeMaterialValue and ShowIndicator,
 * which skip references that aren't set.
 */
#include "game/aliens/VortaMechlinTransformableObject.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/MechlinCharacterSkill.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Material.h"

PLATFORM_REGISTER(Vorta::VortaMechlinTransformableObject, "Vorta.VortaMechlinTransformableObject") {
    using Vorta::VortaMechlinTransformableObject;
    type.Field("MechlinTransformationId",
               &VortaMechlinTransformableObject::MechlinTransformationId);
    type.Field("IndicatorParticle", &VortaMechlinTransformableObject::IndicatorParticle);
    type.Field("ObjectMesh", &VortaMechlinTransformableObject::ObjectMesh);
    type.Field("ObjectSkinnedMesh", &VortaMechlinTransformableObject::ObjectSkinnedMesh);
    type.Field("MaterialColor", &VortaMechlinTransformableObject::MaterialColor);
    type.Field("BaseColor", &VortaMechlinTransformableObject::BaseColor);
}

namespace Vorta {

using PlexaRunnerEngine::GameCharacter;

void VortaMechlinTransformableObject::OnEnable() {
    // Events tell only of later changes, so an object enabled while the alien is already the
    // current character has to look for itself.
    CheckIfMechlinForm();
    TransformationManager::OnTransformationEnds.Subscribe(
        this, &VortaMechlinTransformableObject::HandleTransformationEnds);
    TransformationManager::OnTransformed.Subscribe(
        this, &VortaMechlinTransformableObject::HandleTransformed);
    MechlinCharacterSkill::OnMechlinSkillActivated.Subscribe(
        this, &VortaMechlinTransformableObject::HandleSkillActivated);
}

// Mirrors OnEnable subscription by subscription: one left behind would still call a disabled
// object and would be doubled at the next enable.
void VortaMechlinTransformableObject::OnDisable() {
    TransformationManager::OnTransformationEnds.Unsubscribe(
        this, &VortaMechlinTransformableObject::HandleTransformationEnds);
    TransformationManager::OnTransformed.Unsubscribe(
        this, &VortaMechlinTransformableObject::HandleTransformed);
    MechlinCharacterSkill::OnMechlinSkillActivated.Unsubscribe(
        this, &VortaMechlinTransformableObject::HandleSkillActivated);
}

// Walks from the game manager to the player manager, the hero and its character. A missing link
// gives null, which callers treat as "not the alien". The match is on the id, so a character with
// a different id doesn't count, whatever its class.
GameCharacter* VortaMechlinTransformableObject::CurrentMechlin() {
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    auto* hero = players ? players->PlayerController() : nullptr;
    GameCharacter* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    return character && character->Id == MechlinGameCharacter::MECHLIN_ID ? character : nullptr;
}

void VortaMechlinTransformableObject::CheckIfMechlinForm() {
    const GameCharacter* mechlin = CurrentMechlin();
    if (!mechlin) {
        ChangeMaterialValue(BaseColor);
        ShowIndicator(false);
        return;
    }
    ChangeMaterialValue(MaterialColor);
    // The activation event may have passed before this object was enabled, so the skill's state is
    // read directly. In any other skill state the indicator is left untouched, not stopped.
    if (mechlin->SpecialSkill &&
        mechlin->SpecialSkill->CurrentState == PlexaRunnerEngine::CharacterSkillState::Using)
        ShowIndicator(true);
}

void VortaMechlinTransformableObject::ChangeMaterialValue(platform::Color color) {
    // The two renderers are handled independently, so an object may have either, both or neither.
    if (platform::MeshRenderer* mesh = ObjectMesh.Get())
        if (platform::Material* material = mesh->material())
            material->SetColor(MATERIAL_VALUE_NAME, color);
    if (platform::SkinnedMeshRenderer* skinned = ObjectSkinnedMesh.Get()) {
        const auto materials = skinned->materials();
        // Only the first material of the skinned mesh is coloured: with three materials, the
        // second and third keep their colours.
        if (!materials.empty() && materials.front())
            materials.front()->SetColor(MATERIAL_VALUE_NAME, color);
    }
}

void VortaMechlinTransformableObject::AffectedByMechlin() {
    // The whole game object is destroyed, not just this component.
    platform::Object::Destroy(gameObject());
}

// The character passed in isn't looked at: whichever transformation ends, the object goes back to
// its base colour with the indicator off.
void VortaMechlinTransformableObject::HandleTransformationEnds(GameCharacter* /*character*/) {
    ChangeMaterialValue(BaseColor);
    ShowIndicator(false);
}

void VortaMechlinTransformableObject::HandleTransformed(GameCharacter* /*character*/) {
    // The indicator is left as it is for the alien: one the skill lit stays lit.
    if (CurrentMechlin()) {
        ChangeMaterialValue(MaterialColor);
        return;
    }
    ShowIndicator(false);
    ChangeMaterialValue(BaseColor);
}

void VortaMechlinTransformableObject::HandleSkillActivated() {
    // No check of the current character is needed, as the event comes from the alien's own skill.
    ShowIndicator(true);
}

void VortaMechlinTransformableObject::ShowIndicator(bool show) {
    platform::ParticleSystem* indicator = IndicatorParticle.Get();
    if (!indicator) return;
    if (show)
        indicator->Play();
    else
        indicator->Stop();
}

}  // namespace Vorta
