#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/aliens/CharacterMaterialPulse.h"
#include "game/aliens/ShootCharacterSkill.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The crystal alien's aimed shooting: for the use time the body glows and every enemy that
// enters the range box around the hero is aimed at in turn (the character looks at it and
// reaches for it with its right hand) and shot, each at most once a use. Enemies entering
// together are one batch: aimed `TimeToAim`, shot the frame after, then a `TimeBetweenShoots`
// pause before the next. Batches run side by side, the latest aim shown, and go on into the
// cooldown. A target gone while aimed at is skipped and the aim cleared. Without the hero's
// detector or a projectile template it only glows; the shot leaves from the hero, with or
// without a shot source.
class ShootTimeCharacterSkill : public ShootCharacterSkill {
    PLATFORM_TYPE(ShootTimeCharacterSkill, ShootCharacterSkill)

  public:
    static constexpr const char* DEFAULT_MATERIAL_NAME = "Shader Forge/shd_halflambert";
    static constexpr const char* SHOOT_SOURCE_TAG = "ShootSource";
    // Where a shot at a target goes, from the target's root.
    static constexpr platform::Vector3 TARGET_OFFSET{1.5f, 0.5f, 1.5f};

    struct AimInfo {
        platform::Ref<platform::Transform> ShotSourceTransform;
        // A unit from the point a unit above the hero, towards the target.
        platform::Vector3 ShotPosition{0.f};
        platform::Ref<platform::Transform> Target;
    };

    float TimeToAim = 0.5f;
    float TimeBetweenShoots = 0.1f;
    // Every scene object tagged "ShootSource", found at Init.
    std::vector<platform::Ref<platform::Transform>> ShootSourceTransforms;
    platform::Vector3 ShootRangeRectExtents{0.f};
    platform::Vector3 ShootRangeRectCenter{0.f};
    // Taken as targets during the current use.
    std::vector<platform::Ref<PlexaRunnerEngine::ModuleObject>> Targets;
    std::string SkillMaterialName = DEFAULT_MATERIAL_NAME;
    platform::Color SkillMaterialColor{1.f, 0.f, 0.f, 1.f};
    float SkillMaterialColorAlpha = 0.5f;
    // Off: the peak is written constantly.
    bool GlowSkillMaterial = true;
    // Written as they stand when the skill ends.
    platform::Color OriginalMaterialColor{1.f, 1.f, 1.f, 1.f};
    float OriginalMaterialColorAlpha = 0.f;
    float CurrentSkillMaterialColorAlpha = 0.f;
    bool IsGlowingUp = false;
    // The character's, from this object, its children or its parents.
    platform::Ref<platform::Animator> animator;
    // The aim shown; none between shots.
    std::optional<AimInfo> TargetAimInfo;

    void Init() override;
    // No shot here: the hero runs, the glow starts, the targets are forgotten.
    void UseAction() override;
    // The timers (standing still while paused), then the targets and the glow.
    void UpdateAction(float deltaTime) override;
    void StartState(PlexaRunnerEngine::CharacterSkillState state) override;
    // The look-at and right-hand goals on the target aimed at; weights 0 without an aim.
    virtual void AnimatorIK();
    virtual void SetShootSourceTransforms();
    // New enemies in the range box become one batch, shot in turn.
    virtual void ShootActions();
    virtual AimInfo AimTarget(platform::Transform* target) const;
    virtual void SetMaterialInSkillMode(bool skillModeOn);
    virtual platform::Material* GetSkillMaterial();
    virtual void GlowSkillMaterialActions(float deltaTime);
    // The hero restarts his run and the glow starts over, on or off.
    void SetSkillActive(bool active);

  private:
    bool Targeted(const PlexaRunnerEngine::ModuleObject* enemy) const;
    platform::Routine ShootToTargets(
        std::vector<platform::Ref<PlexaRunnerEngine::ModuleObject>> targets);
};

}  // namespace Vorta
