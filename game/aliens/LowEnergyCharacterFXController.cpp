/*
 * Blinks a tint on the character's body while its transformation is running out. The ending event
 * starts a routine that alternates the effect's tint with the original colour, and the final event
 * stops it and puts the original colour back. The component listens only while enabled. Routine
 * and restore both look the material up anew through `GetCharacterMaterial` instead of holding on
 * to it.
 */
#include "game/aliens/LowEnergyCharacterFXController.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::LowEnergyCharacterFXController, "Vorta.LowEnergyCharacterFXController") {
    using Vorta::LowEnergyCharacterFXController;
    type.Field("TimeBetweenGlow", &LowEnergyCharacterFXController::TimeBetweenGlow);
    type.Field("EffectMaterialName", &LowEnergyCharacterFXController::EffectMaterialName);
    type.Field("EffectMaterialColor", &LowEnergyCharacterFXController::EffectMaterialColor);
    type.Field("EffectMaterialColorAlpha",
               &LowEnergyCharacterFXController::EffectMaterialColorAlpha);
    type.Field("Mesh", &LowEnergyCharacterFXController::Mesh);
    type.Field("OriginalMaterialColor", &LowEnergyCharacterFXController::OriginalMaterialColor);
}

namespace Vorta {

namespace {

// The first material with the shader wins; empty slots are skipped.
platform::Material* MaterialOfShader(platform::SkinnedMeshRenderer* mesh,
                                     const std::string& shader) {
    if (!mesh) return nullptr;
    for (platform::Material* material : mesh->materials())
        if (material && material->shader() == shader) return material;
    return nullptr;
}

void SetTint(platform::Material& material, platform::Color color, float alpha) {
    material.SetColor(LowEnergyCharacterFXController::MATERIAL_COLOR_PARAM_NAME, color);
    material.SetFloat(LowEnergyCharacterFXController::MATERIAL_ALPHA_PARAM_NAME, alpha);
}

}  // namespace

void LowEnergyCharacterFXController::OnEnable() {
    TransformationManager::OnTransformationEnding.Subscribe(
        this, &LowEnergyCharacterFXController::LowPowerEffectInit);
    TransformationManager::OnTransformationEnds.Subscribe(
        this, &LowEnergyCharacterFXController::RestoreEffect);
}

// Mirrors `OnEnable` pair by pair. The events are static and do not belong to this component, so a
// subscription left behind would still point at it after it is disabled.
void LowEnergyCharacterFXController::OnDisable() {
    TransformationManager::OnTransformationEnding.Unsubscribe(
        this, &LowEnergyCharacterFXController::LowPowerEffectInit);
    TransformationManager::OnTransformationEnds.Unsubscribe(
        this, &LowEnergyCharacterFXController::RestoreEffect);
}

platform::Material* LowEnergyCharacterFXController::GetCharacterMaterial() {
    auto* own = gameObject()->GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    // The mesh under this object comes first. `Mesh` is the fallback both when there is no such
    // mesh and when it lacks a material with the shader.
    if (platform::Material* material = MaterialOfShader(own, EffectMaterialName)) return material;
    return MaterialOfShader(Mesh.Get(), EffectMaterialName);
}

void LowEnergyCharacterFXController::LowPowerEffectInit() {
    // A repeated ending event restarts the blink instead of running two routines that would
    // overwrite each other's tint and both shorten the shared interval.
    StopAllRoutines();
    currentTimeBetweenGlow_ = TimeBetweenGlow;
    StartRoutine(LowPowerEffectCoroutine());
}

void LowEnergyCharacterFXController::RestoreEffect(PlexaRunnerEngine::GameCharacter*) {
    // Stopped before the tint is restored; a routine still waiting could otherwise put the
    // effect's colour back later.
    StopAllRoutines();
    if (platform::Material* material = GetCharacterMaterial())
        SetTint(*material, OriginalMaterialColor, 0.f);
}

platform::Routine LowEnergyCharacterFXController::LowPowerEffectCoroutine() {
    // The lookup is also the loop's condition: without a material the routine ends by itself, and
    // at the start nothing blinks at all.
    while (platform::Material* material = GetCharacterMaterial()) {
        SetTint(*material, EffectMaterialColor, EffectMaterialColorAlpha);
        co_await platform::WaitForSeconds{currentTimeBetweenGlow_};
        // The body may have gone meanwhile.
        material = GetCharacterMaterial();
        if (!material) co_return;
        // The original colour goes with strength 0, the same resting state `RestoreEffect` writes.
        SetTint(*material, OriginalMaterialColor, 0.f);
        co_await platform::WaitForSeconds{currentTimeBetweenGlow_};
        // One pass waits twice for the same interval, once tinted and once not, and only then
        // changes it, so both halves of a blink are equally long. The lower bound keeps repeated
        // multiplication by a factor below 1 from shrinking the waits towards zero.
        currentTimeBetweenGlow_ =
            std::max(currentTimeBetweenGlow_ * GLOW_SPEED_UP, MIN_TIME_BETWEEN_GLOW);
    }
}

}  // namespace Vorta
