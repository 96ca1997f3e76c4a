#pragma once

#include <string>

#include "PlexaRunnerEngine/data/DefenseConfig.h"
#include "game/aliens/CharacterMaterialPulse.h"
#include "game/aliens/VortaGameCharacterSkill.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// For the skill's use time the hero is a battering ram: nothing hurts him, what he runs into is
// destroyed, his body pulses in a tint, and the rage's particles and looping sound play.
class RageCharacterSkill : public VortaGameCharacterSkill {
    PLATFORM_TYPE(RageCharacterSkill, VortaGameCharacterSkill)

  public:
    static constexpr const char* DEFAULT_RAGE_PARAM = "rage";
    static constexpr const char* DEFAULT_MATERIAL_NAME = "Shader Forge/shd_halflambert";
    static constexpr const char* MATERIAL_COLOR_PARAM_NAME = CharacterMaterialPulse::COLOR_PARAM;
    static constexpr const char* MATERIAL_ALPHA_PARAM_NAME = CharacterMaterialPulse::ALPHA_PARAM;

    // Authored on the templates; nothing reads it.
    std::string RageParameterName = DEFAULT_RAGE_PARAM;
    // Shader of the character material that is tinted.
    std::string RageMaterialName = DEFAULT_MATERIAL_NAME;
    platform::Color RageMaterialColor{1.f, 0.f, 0.f, 1.f};
    // Peak of the pulse.
    float RageMaterialColorAlpha = 0.5f;
    // Off: the peak is written constantly.
    bool GlowRageMaterial = true;
    // Played once as the rage starts.
    platform::Ref<platform::AudioClip> SkillSFX;
    // Optional extra particles: a scene instance, or a template instantiated on first use under
    // ParticlesContainer (else at the character) at ParticlesOffset.
    platform::Ref<platform::ParticleSystem> Particles;
    bool IsParticlesPrefab = false;
    platform::Ref<platform::Transform> ParticlesContainer;
    platform::Vector3 ParticlesOffset{0.f};
    std::string RageStartParticleName = "rage_explosion";
    std::string RageTrailParticleName = "rage_trail";
    // Looped on this object's audio source during the rage.
    platform::Ref<platform::AudioClip> RageSkillLoopSFX;
    // The material's own tint, restored when the rage ends.
    platform::Color OriginalMaterialColor{1.f, 1.f, 1.f, 1.f};
    float OriginalMaterialColorAlpha = 0.f;
    float CurrentRageMaterialColorAlpha = 0.f;
    bool IsGlowingUp = false;
    // The extra particles in use.
    platform::Ref<platform::ParticleSystem> ParticlesInstance;
    platform::Ref<platform::Transform> CurrentRageStartParticle;
    platform::Ref<platform::Transform> CurrentRageTrailParticle;
    // The character's, found at Init.
    platform::Ref<platform::Animator> Animator;
    // A defence configuration is saved in PreviousDefenseValue.
    bool PreviousValueDefined = false;
    PlexaRunnerEngine::DefenseConfig PreviousDefenseValue;

    void Init() override;
    void UseAction() override;
    // The pulse runs on while the game is paused.
    void UpdateAction(float deltaTime) override;
    // The rage ends as the cooldown starts.
    void StartState(PlexaRunnerEngine::CharacterSkillState state) override;
    // The character's rage start and trail effects, both or neither.
    void ActivateParticles(bool activate) override;
    // On: the hero's defence saved, then he is protected and destroys what he meets. Off: the
    // saved defence back, only after an on.
    virtual void SetRageActive(bool value);
    virtual void SetMaterialInRageMode(bool rageModeOn);
    // The first material of the character's skinned mesh with the rage shader; none without.
    virtual platform::Material* GetRageMaterial();
    // The extra particles shown and played, or stopped, cleared and, when made from the
    // template, destroyed. The skills here do not call it.
    virtual void ActivateRageParticles(bool activate);
    virtual void ActivateSkillSoundLoop(bool activate);
    // A triangle wave between 0 and the peak at one unit a second.
    virtual void GlowRageMaterialActions(float deltaTime);

  protected:
    PlexaRunnerEngine::GameCharacter* Character() const;
    // A running hero starts his run again, so that it applies the new settings.
    void RestartRun();
    // Tint, loop, pulse, particles and the start sound; then the reverse.
    void StartRageEffects();
    void StopRageEffects();

  private:
    // A copy of the Particles template, placed.
    platform::ParticleSystem* MakeParticles();
};

}  // namespace Vorta
