/*
 * Scans a box around the hero while the skill is in use and shoots at each newcomer in turn.
 * UseAction just clears the targets and starts the glow; ShootActions, run from UpdateAction,
 * collects the newcomers into a batch and hands it to a ShootToTargets routine. That routine
 * publishes its aim in TargetAimInfo, which AnimatorIK reads to pose the character. Entering
 * Freeze puts the material back.
 */
#include "game/aliens/ShootTimeCharacterSkill.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ShootTimeCharacterSkill, "Vorta.ShootTimeCharacterSkill") {
    using Vorta::ShootTimeCharacterSkill;
    type.Field("TimeToAim", &ShootTimeCharacterSkill::TimeToAim);
    type.Field("TimeBetweenShoots", &ShootTimeCharacterSkill::TimeBetweenShoots);
    type.Field("ShootRangeRectExtents", &ShootTimeCharacterSkill::ShootRangeRectExtents);
    type.Field("ShootRangeRectCenter", &ShootTimeCharacterSkill::ShootRangeRectCenter);
    type.Field("SkillMaterialName", &ShootTimeCharacterSkill::SkillMaterialName);
    type.Field("SkillMaterialColor", &ShootTimeCharacterSkill::SkillMaterialColor);
    type.Field("SkillMaterialColorAlpha", &ShootTimeCharacterSkill::SkillMaterialColorAlpha);
    type.Field("GlowSkillMaterial", &ShootTimeCharacterSkill::GlowSkillMaterial);
    type.Field("OriginalMaterialColor", &ShootTimeCharacterSkill::OriginalMaterialColor);
    type.Field("OriginalMaterialColorAlpha", &ShootTimeCharacterSkill::OriginalMaterialColorAlpha);
}

namespace Vorta {

using platform::AvatarIKGoal;
using PlexaRunnerEngine::CharacterSkillState;

void ShootTimeCharacterSkill::Init() {
    Targets.clear();
    animator = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<platform::Animator>(
        gameObject(), true, true);
    SetShootSourceTransforms();
    ShootCharacterSkill::Init();
}

// The inherited UseAction is not called, as it would send off a projectile through StartShot.
// Clearing the list lets enemies shot at in an earlier use be taken again.
void ShootTimeCharacterSkill::UseAction() {
    Targets.clear();
    SetSkillActive(true);
}

void ShootTimeCharacterSkill::UpdateAction(float deltaTime) {
    // The timers go first and may change the state, so the scan and the glow below go by the state
    // that holds after them.
    VortaGameCharacterSkill::UpdateAction(deltaTime);
    ShootActions();
    // Outside Using the pulse must rest: another step would tint the material again after Freeze
    // has restored it.
    if (CurrentState == CharacterSkillState::Using && GlowSkillMaterial)
        GlowSkillMaterialActions(deltaTime);
}

void ShootTimeCharacterSkill::StartState(CharacterSkillState state) {
    ShootCharacterSkill::StartState(state);
    if (state == CharacterSkillState::Freeze) SetSkillActive(false);
}

void ShootTimeCharacterSkill::AnimatorIK() {
    platform::Animator* own = animator.Get();
    if (!own) return;
    // Without an aim the weights are written back to 0, which returns the hand and the head to the
    // plain animation.
    if (!TargetAimInfo) {
        own->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.f);
        own->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.f);
        own->SetLookAtWeight(0.f);
        return;
    }
    platform::Transform* target = TargetAimInfo->Target.Get();
    if (!target) return;
    own->SetLookAtWeight(1.f);
    own->SetLookAtPosition(target->position());
    own->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.f);
    own->SetIKRotationWeight(AvatarIKGoal::RightHand, 1.f);
    own->SetIKPosition(AvatarIKGoal::RightHand, target->position());
    own->SetIKRotation(AvatarIKGoal::RightHand, target->rotation());
}

// AimTarget uses the first transform in this list and ignores the rest.
void ShootTimeCharacterSkill::SetShootSourceTransforms() {
    for (platform::GameObject* source :
         platform::GameObject::FindGameObjectsWithTag(SHOOT_SOURCE_TAG))
        ShootSourceTransforms.emplace_back(source->transform());
}

void ShootTimeCharacterSkill::ShootActions() {
    if (!IsActive || IsReady || CurrentState != CharacterSkillState::Using || !EnemyDetector ||
        !ProjectilePrefab || !PlayerController)
        return;
    // Targets remembers the whole use, `batch` just this scan. If one scan finds A and B and the
    // next finds A, B and C, the second batch holds C alone and runs beside the first.
    std::vector<platform::Ref<PlexaRunnerEngine::ModuleObject>> batch;
    for (PlexaRunnerEngine::ModuleObject* enemy :
         EnemyDetector->EnemiesInArea<PlexaRunnerEngine::ModuleObject>(
             ShootRangeRectExtents,
             PlayerController->transform()->position() + ShootRangeRectCenter, ENEMY_LAYER)) {
        if (Targeted(enemy)) continue;
        Targets.emplace_back(enemy);
        batch.emplace_back(enemy);
    }
    // The batch is moved into the routine, which owns it from here on; later scans cannot change
    // it.
    if (!batch.empty()) StartRoutine(ShootToTargets(std::move(batch)));
}

ShootTimeCharacterSkill::AimInfo ShootTimeCharacterSkill::AimTarget(
    platform::Transform* target) const {
    AimInfo aim;
    const platform::Vector3 base = HeroPosition() + platform::Vector3(0.f, 1.f, 0.f);
    const platform::Vector3 towards = target->position() - base;
    // A zero direction is kept as it is, since normalizing it would divide by zero. With the hero
    // at the origin and the target at (0, 1, 10), `base` is (0, 1, 0), `towards` is (0, 0, 10) and
    // the result is (0, 1, 1).
    aim.ShotPosition =
        base + (towards == platform::Vector3(0.f) ? towards : glm::normalize(towards));
    if (!ShootSourceTransforms.empty()) aim.ShotSourceTransform = ShootSourceTransforms.front();
    aim.Target = target;
    return aim;
}

void ShootTimeCharacterSkill::SetMaterialInSkillMode(bool skillModeOn) {
    CharacterMaterialPulse::Tint(
        GetSkillMaterial(), skillModeOn, SkillMaterialColor,
        GlowSkillMaterial ? CurrentSkillMaterialColorAlpha : SkillMaterialColorAlpha,
        OriginalMaterialColor, OriginalMaterialColorAlpha);
}

platform::Material* ShootTimeCharacterSkill::GetSkillMaterial() {
    return CharacterMaterialPulse::Find(
        PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr, SkillMaterialName);
}

void ShootTimeCharacterSkill::GlowSkillMaterialActions(float deltaTime) {
    CharacterMaterialPulse::Advance(CurrentSkillMaterialColorAlpha, IsGlowingUp,
                                    SkillMaterialColorAlpha, deltaTime);
    // The tint is written again at each step; changing the stored alpha alone would not reach the
    // material.
    SetMaterialInSkillMode(true);
}

// Runs for both switching on and switching off, so the hero is sent back to Run at the end of the
// use too. A controller that has no state yet is left alone.
void ShootTimeCharacterSkill::SetSkillActive(bool active) {
    if (PlayerController && PlayerController->CurrentState())
        PlayerController->ChangeState(PlexaRunnerEngine::PlayerStateEnum::Run);
    // Reset before the tint: a glowing material starts from alpha 0, while one without the glow
    // gets its peak at once.
    CurrentSkillMaterialColorAlpha = 0.f;
    IsGlowingUp = true;
    SetMaterialInSkillMode(active);
}

bool ShootTimeCharacterSkill::Targeted(const PlexaRunnerEngine::ModuleObject* enemy) const {
    return std::any_of(Targets.begin(), Targets.end(),
                       [enemy](const auto& target) { return target.Get() == enemy; });
}

platform::Routine ShootTimeCharacterSkill::ShootToTargets(
    std::vector<platform::Ref<PlexaRunnerEngine::ModuleObject>> targets) {
    for (const auto& target : targets) {
        // An enemy may vanish while those before it in the batch are being aimed at and shot.
        if (!target) continue;
        // The local copy keeps this shot's source even if another batch overwrites TargetAimInfo
        // during the waits.
        const AimInfo aim = AimTarget(target->transform());
        TargetAimInfo = aim;
        co_await platform::WaitForSeconds{TimeToAim};
        co_await platform::NextFrame{};
        // Tested again because the waits give the target time to be destroyed; its transform is
        // read below.
        if (!target) {
            TargetAimInfo.reset();
            continue;
        }
        const platform::Transform* source = aim.ShotSourceTransform.Get();
        // The target's position is read now, not when the aim began, so its movement during the
        // wait is followed. A target at (3, 0, 20) gives the destination (4.5, 0.5, 21.5).
        ShootProjectile(source ? source->position() : aim.ShotPosition,
                        target->transform()->position() + TARGET_OFFSET);
        // With the default times the second target of a batch is shot about 0.1 + 0.5 = 0.6
        // seconds after the first, plus the extra frame.
        co_await platform::WaitForSeconds{TimeBetweenShoots};
        TargetAimInfo.reset();
    }
}

}  // namespace Vorta
