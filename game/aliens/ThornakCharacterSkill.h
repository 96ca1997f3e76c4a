#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/aliens/CharacterMaterialPulse.h"
#include "game/aliens/ShootCharacterSkill.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The plant alien's skill: for the use time the body glows and every enemy entering the box
// around the hero is grabbed by the tentacles (the hero strikes, the enemy is hurt a moment
// later). Each enemy is grabbed once for the whole transformation, whatever the uses. No
// projectile leaves and the hero keeps his defence; while the game is paused nothing runs.
// Without the hero's detector, or with detection off, it only glows.
class ThornakCharacterSkill : public ShootCharacterSkill {
    PLATFORM_TYPE(ThornakCharacterSkill, ShootCharacterSkill)

  public:
    static constexpr const char* DEFAULT_RAGE_PARAM = "rage";
    static constexpr const char* DEFAULT_MATERIAL_NAME = "Shader Forge/shd_halflambert";

    // Grabbed already; kept for the skill's life.
    std::vector<platform::Ref<PlexaRunnerEngine::ModuleObject>> EnemiesAttacked;
    // The grab box: its extents and its offset from the hero.
    platform::Vector3 ExtendArea{0.f};
    platform::Vector3 ExtendOffset{0.f};
    // From the grab to the hurt.
    float DelayToDestroyEnemy = 0.3f;
    // Authored on the templates; nothing reads it.
    std::string RageParameterName = DEFAULT_RAGE_PARAM;
    std::string RageMaterialName = DEFAULT_MATERIAL_NAME;
    platform::Color RageMaterialColor{1.f, 0.f, 0.f, 1.f};
    float RageMaterialColorAlpha = 0.5f;
    // Off: the peak is written constantly.
    bool GlowRageMaterial = true;
    platform::Color OriginalMaterialColor{1.f, 1.f, 1.f, 1.f};
    float OriginalMaterialColorAlpha = 0.f;
    float CurrentRageMaterialColorAlpha = 0.f;
    bool IsGlowingUp = false;

    void Init() override;
    void UseAction() override;
    // The glow and the grabs in use, then the timers; nothing while paused.
    void UpdateAction(float deltaTime) override;
    // The tentacles go in at every change.
    void FinishState(PlexaRunnerEngine::CharacterSkillState state) override;
    void StartState(PlexaRunnerEngine::CharacterSkillState state) override;
    virtual void CheckForEnemies();
    virtual void SetRageActive(bool value);
    virtual void SetMaterialInRageMode(bool rageModeOn);
    virtual platform::Material* GetRageMaterial();
    virtual void GlowRageMaterialActions(float deltaTime);

  private:
    bool Attacked(const PlexaRunnerEngine::ModuleObject* enemy) const;
};

}  // namespace Vorta
