/*
 * Makes the character glow and sends its tentacles at enemies in a box around the hero while the
 * skill is in use. UseAction switches the rage on, UpdateAction pulses the material and scans
 * before it moves the timers, and the start of Freeze switches the rage off again. The shooting
 * base supplies the detector and its setup, but its UseAction is left out, so no shot starts.
 * EnemiesAttacked is shared by all uses and emptied at Init.
 */
#include "game/aliens/ThornakCharacterSkill.h"

#include <algorithm>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaThornakGameCharacter.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ThornakCharacterSkill, "Vorta.ThornakCharacterSkill") {
    using Vorta::ThornakCharacterSkill;
    type.Field("ExtendArea", &ThornakCharacterSkill::ExtendArea);
    type.Field("ExtendOffset", &ThornakCharacterSkill::ExtendOffset);
    type.Field("DelayToDestroyEnemy", &ThornakCharacterSkill::DelayToDestroyEnemy);
    type.Field("RageParameterName", &ThornakCharacterSkill::RageParameterName);
    type.Field("RageMaterialName", &ThornakCharacterSkill::RageMaterialName);
    type.Field("RageMaterialColor", &ThornakCharacterSkill::RageMaterialColor);
    type.Field("RageMaterialColorAlpha", &ThornakCharacterSkill::RageMaterialColorAlpha);
    type.Field("GlowRageMaterial", &ThornakCharacterSkill::GlowRageMaterial);
}

namespace Vorta {

using PlexaRunnerEngine::CharacterSkillState;

namespace {

// Gives null without a hero, without a character or with a character of another type; callers test
// for it.
VortaThornakGameCharacter* Thornak(PlexaRunnerEngine::PlayerController* hero) {
    return hero ? dynamic_cast<VortaThornakGameCharacter*>(hero->CurrentCharacter.Get()) : nullptr;
}

}  // namespace

void ThornakCharacterSkill::Init() {
    ShootCharacterSkill::Init();
    EnemiesAttacked.clear();
    // Read before this skill tints anything, because these are the values handed to Tint when the
    // rage ends. Reading them from a tinted material would make the tint permanent.
    CharacterMaterialPulse::Read(GetRageMaterial(), OriginalMaterialColor,
                                 OriginalMaterialColorAlpha);
    CurrentRageMaterialColorAlpha = 0.f;
    IsGlowingUp = true;
}

void ThornakCharacterSkill::UseAction() {
    // The sound needs just a VortaGameCharacter, the tentacles need the plant itself, hence the
    // two casts.
    if (auto* character = PlayerController ? dynamic_cast<VortaGameCharacter*>(
                                                 PlayerController->CurrentCharacter.Get())
                                           : nullptr) {
        if (auto* plant = dynamic_cast<VortaThornakGameCharacter*>(character))
            plant->HideTentacles();
        character->PlaySkillSFX();
    }
    SetRageActive(true);
}

void ThornakCharacterSkill::UpdateAction(float deltaTime) {
    if (Paused || !IsActive || IsReady) return;
    if (CurrentState == CharacterSkillState::Using) {
        if (GlowRageMaterial) GlowRageMaterialActions(deltaTime);
        // Scanned before the timers move, so the update in which the use runs out still grabs
        // whoever is in the box.
        CheckForEnemies();
    }
    // Calls the engine's update directly, so anything VortaGameCharacterSkill adds to it does not
    // run here.
    PlexaRunnerEngine::GameCharacterSkill::UpdateAction(deltaTime);
}

void ThornakCharacterSkill::FinishState(CharacterSkillState state) {
    if (VortaThornakGameCharacter* plant = Thornak(PlayerController.Get())) plant->HideTentacles();
    ShootCharacterSkill::FinishState(state);
}

void ThornakCharacterSkill::StartState(CharacterSkillState state) {
    // The material goes back before the base class starts the new state.
    if (state == CharacterSkillState::Freeze) SetRageActive(false);
    ShootCharacterSkill::StartState(state);
}

void ThornakCharacterSkill::CheckForEnemies() {
    if (!EnemyDetector || !DetectEnemies || !PlayerController) return;
    VortaThornakGameCharacter* plant = Thornak(PlayerController.Get());
    for (PlexaRunnerEngine::ModuleObject* enemy :
         EnemyDetector->EnemiesInArea<PlexaRunnerEngine::ModuleObject>(
             ExtendArea, PlayerController->transform()->position() + ExtendOffset, ENEMY_LAYER)) {
        if (Attacked(enemy)) continue;
        if (plant) plant->AttackWithTentacles(enemy, DelayToDestroyEnemy);
        // Recorded as soon as the grab is ordered, not when the hurt lands. Otherwise the scans
        // during DelayToDestroyEnemy would order the same grab again.
        EnemiesAttacked.emplace_back(enemy);
    }
}

void ThornakCharacterSkill::SetRageActive(bool value) {
    SetMaterialInRageMode(value);
    // The tint above is already written, so this reset counts from the next glow step.
    CurrentRageMaterialColorAlpha = 0.f;
    IsGlowingUp = true;
    ActivateParticles(value);
}

void ThornakCharacterSkill::SetMaterialInRageMode(bool rageModeOn) {
    CharacterMaterialPulse::Tint(
        GetRageMaterial(), rageModeOn, RageMaterialColor,
        GlowRageMaterial ? CurrentRageMaterialColorAlpha : RageMaterialColorAlpha,
        OriginalMaterialColor, OriginalMaterialColorAlpha);
}

platform::Material* ThornakCharacterSkill::GetRageMaterial() {
    return CharacterMaterialPulse::Find(
        PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr, RageMaterialName);
}

void ThornakCharacterSkill::GlowRageMaterialActions(float deltaTime) {
    CharacterMaterialPulse::Advance(CurrentRageMaterialColorAlpha, IsGlowingUp,
                                    RageMaterialColorAlpha, deltaTime);
    SetMaterialInRageMode(true);
}

bool ThornakCharacterSkill::Attacked(const PlexaRunnerEngine::ModuleObject* enemy) const {
    // Compares the objects themselves, so two enemies of the same kind count separately.
    return std::any_of(EnemiesAttacked.begin(), EnemiesAttacked.end(),
                       [enemy](const auto& attacked) { return attacked.Get() == enemy; });
}

}  // namespace Vorta
