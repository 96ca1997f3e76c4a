/*
 * Turns the skill's states into a timed change of the hero's defence and looks. UseAction switches
 * the rage on, UpdateAction pulses the tint while the skill is in use, and the Freeze state
 * switches it off. SetRageActive and ActivateParticles are virtual, so a derived skill can change
 * the defence or add effects and still use the shared start and stop helpers. Init must come
 * first, since it records the tint that the end of the rage writes back.
 */
#include "game/aliens/RageCharacterSkill.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/aliens/CharacterMaterialPulse.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

// Settings are registered by name; the saved defence, the pulse and the particles in use are
// running state and are left out.
PLATFORM_REGISTER(Vorta::RageCharacterSkill, "Vorta.RageCharacterSkill") {
    using Vorta::RageCharacterSkill;
    type.Field("RageParameterName", &RageCharacterSkill::RageParameterName);
    type.Field("RageMaterialName", &RageCharacterSkill::RageMaterialName);
    type.Field("RageMaterialColor", &RageCharacterSkill::RageMaterialColor);
    type.Field("RageMaterialColorAlpha", &RageCharacterSkill::RageMaterialColorAlpha);
    type.Field("GlowRageMaterial", &RageCharacterSkill::GlowRageMaterial);
    type.Field("SkillSFX", &RageCharacterSkill::SkillSFX);
    type.Field("Particles", &RageCharacterSkill::Particles);
    type.Field("IsParticlesPrefab", &RageCharacterSkill::IsParticlesPrefab);
    type.Field("ParticlesContainer", &RageCharacterSkill::ParticlesContainer);
    type.Field("ParticlesOffset", &RageCharacterSkill::ParticlesOffset);
    type.Field("RageStartParticleName", &RageCharacterSkill::RageStartParticleName);
    type.Field("RageTrailParticleName", &RageCharacterSkill::RageTrailParticleName);
    type.Field("RageSkillLoopSFX", &RageCharacterSkill::RageSkillLoopSFX);
}

namespace Vorta {

using PlexaRunnerEngine::CharacterSkillState;

void RageCharacterSkill::Init() {
    VortaGameCharacterSkill::Init();
    PlexaRunnerEngine::GameCharacter* character = Character();
    Animator = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<platform::Animator>(
        character ? character->gameObject() : nullptr, true, false);
    PreviousValueDefined = false;
    // Has to read the material while it is untinted, because these values are what
    // SetMaterialInRageMode(false) restores.
    CharacterMaterialPulse::Read(GetRageMaterial(), OriginalMaterialColor,
                                 OriginalMaterialColorAlpha);
    // A scene instance is used as it is; a template waits until ActivateRageParticles first needs
    // a copy.
    if (Particles && !IsParticlesPrefab) ParticlesInstance = Particles;
    CurrentRageMaterialColorAlpha = 0.f;
    IsGlowingUp = true;
}

void RageCharacterSkill::UseAction() {
    VortaGameCharacterSkill::UseAction();
    SetRageActive(true);
}

void RageCharacterSkill::UpdateAction(float deltaTime) {
    VortaGameCharacterSkill::UpdateAction(deltaTime);
    // The test for Using matters: a pulse during the cooldown would put the tint back after
    // StopRageEffects had removed it.
    if (IsActive && !IsReady && CurrentState == CharacterSkillState::Using && GlowRageMaterial)
        GlowRageMaterialActions(deltaTime);
}

void RageCharacterSkill::StartState(CharacterSkillState state) {
    VortaGameCharacterSkill::StartState(state);
    if (state == CharacterSkillState::Freeze) SetRageActive(false);
}

void RageCharacterSkill::ActivateParticles(bool activate) {
    PlexaRunnerEngine::GameCharacter* character = Character();
    PlexaRunnerEngine::CharacterParticlesController* particles =
        character ? character->ParticlesController.Get() : nullptr;
    if (!particles) return;
    // If either effect is not configured, an activation falls through to the loop below and hides
    // what is still held from before.
    if (activate && particles->GetParticleConfig(RageStartParticleName) &&
        particles->GetParticleConfig(RageTrailParticleName)) {
        platform::ParticleSystem* start = particles->PlayParticle(RageStartParticleName);
        platform::ParticleSystem* trail = particles->PlayParticle(RageTrailParticleName);
        CurrentRageStartParticle = start ? start->transform() : nullptr;
        CurrentRageTrailParticle = trail ? trail->transform() : nullptr;
        return;
    }
    for (platform::Transform* shown :
         {CurrentRageStartParticle.Get(), CurrentRageTrailParticle.Get()})
        if (shown) shown->gameObject()->SetActive(false);
}

void RageCharacterSkill::ActivateRageParticles(bool activate) {
    if (activate) {
        // A copy already made is reused, so repeated activations do not pile up instances.
        if (IsParticlesPrefab && Particles && !ParticlesInstance)
            ParticlesInstance = MakeParticles();
        if (platform::ParticleSystem* instance = ParticlesInstance.Get()) {
            instance->gameObject()->SetActive(true);
            instance->Play();
        }
        return;
    }
    platform::ParticleSystem* instance = ParticlesInstance.Get();
    if (!instance) return;
    instance->Stop();
    instance->Clear();
    if (IsParticlesPrefab) {
        platform::Object::Destroy(instance->gameObject());
        // Emptied so that the next activation makes a new copy. A scene instance is kept instead
        // and can be played again.
        ParticlesInstance = nullptr;
    }
}

platform::ParticleSystem* RageCharacterSkill::MakeParticles() {
    platform::ParticleSystem* made = platform::Object::Instantiate(Particles.Get());
    platform::Transform* placed = made->transform();
    if (platform::Transform* container = ParticlesContainer.Get()) {
        placed->SetParent(container, false);
        placed->SetLocalPosition(ParticlesOffset);
    } else if (PlexaRunnerEngine::GameCharacter* character = Character()) {
        // Without a container the offset is added to the character's position once, and the copy
        // is not attached: a character at (0, 1, 10) with offset (0, 2, 0) puts it at (0, 3, 10),
        // where it stays as he moves on.
        placed->SetPosition(character->transform()->position() + ParticlesOffset);
    }
    return made;
}

void RageCharacterSkill::SetRageActive(bool value) {
    PlexaRunnerEngine::ControllerConfig* config =
        PlayerController ? PlayerController->Config.Get() : nullptr;
    if (value) {
        if (config) {
            // The whole configuration is saved before the four flags change. An activation must be
            // ended before the next one, or the rage's own values would be saved as the hero's.
            PreviousDefenseValue = config->DefenseConfig;
            config->DefenseConfig.AffectedByEnemies = false;
            config->DefenseConfig.AffectedByObstacles = false;
            config->DefenseConfig.AffectedByProjectiles = false;
            config->DefenseConfig.DestroyCollidedObject = true;
        }
        // Set even without a configuration, so that the switch-off still reaches StopRageEffects.
        PreviousValueDefined = true;
        RestartRun();
        StartRageEffects();
        return;
    }
    // A Freeze with no rage before it must not overwrite the defence with a value that was never
    // saved.
    if (!PreviousValueDefined) return;
    // The defence goes back before the run restarts, for the same reason as on the way in.
    if (config) config->DefenseConfig = PreviousDefenseValue;
    PreviousValueDefined = false;
    RestartRun();
    StopRageEffects();
}

void RageCharacterSkill::SetMaterialInRageMode(bool rageModeOn) {
    CharacterMaterialPulse::Tint(
        GetRageMaterial(), rageModeOn, RageMaterialColor,
        GlowRageMaterial ? CurrentRageMaterialColorAlpha : RageMaterialColorAlpha,
        OriginalMaterialColor, OriginalMaterialColorAlpha);
}

platform::Material* RageCharacterSkill::GetRageMaterial() {
    return CharacterMaterialPulse::Find(Character(), RageMaterialName);
}

void RageCharacterSkill::ActivateSkillSoundLoop(bool activate) {
    auto* source = GetComponent<platform::AudioSource>();
    // With no loop clip set, the source is left alone in both directions. Looping itself is not
    // switched on here, so it depends on the source's own setting.
    if (!source || !RageSkillLoopSFX) return;
    if (activate) {
        source->SetClip(RageSkillLoopSFX.Get());
        source->Play();
    } else {
        source->Stop();
    }
}

void RageCharacterSkill::GlowRageMaterialActions(float deltaTime) {
    // The strength and its direction carry over between frames. With the default peak of 0.5 and
    // one unit a second, the rise takes half a second and the full cycle one second.
    CharacterMaterialPulse::Advance(CurrentRageMaterialColorAlpha, IsGlowingUp,
                                    RageMaterialColorAlpha, deltaTime);
    SetMaterialInRageMode(true);
}

PlexaRunnerEngine::GameCharacter* RageCharacterSkill::Character() const {
    // Looked up at each call, so it follows a change of character, whereas the Animator and the
    // original tint stay those found at Init.
    return PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
}

void RageCharacterSkill::RestartRun() {
    PlexaRunnerEngine::PlayerState* current =
        PlayerController ? PlayerController->CurrentState() : nullptr;
    // Changing from Run to Run is deliberate; a hero in another state is not pulled out of it.
    if (current && current->Id == PlexaRunnerEngine::PlayerStateEnum::Run)
        PlayerController->ChangeState(PlexaRunnerEngine::PlayerStateEnum::Run);
}

void RageCharacterSkill::StartRageEffects() {
    SetMaterialInRageMode(true);
    ActivateSkillSoundLoop(true);
    // The pulse begins from zero and rises, wherever an earlier one stopped.
    CurrentRageMaterialColorAlpha = 0.f;
    IsGlowingUp = true;
    ActivateParticles(true);
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::SoundManager* sounds = game ? game->SoundManager() : nullptr;
    if (SkillSFX && sounds) sounds->PlaySound(SkillSFX.Get());
}

void RageCharacterSkill::StopRageEffects() {
    SetMaterialInRageMode(false);
    // Reset after the tint is removed, so the next rage's first tint starts at zero when the pulse
    // is on.
    CurrentRageMaterialColorAlpha = 0.f;
    IsGlowingUp = true;
    ActivateParticles(false);
    ActivateSkillSoundLoop(false);
}

}  // namespace Vorta
