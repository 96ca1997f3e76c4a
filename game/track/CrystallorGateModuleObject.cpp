/*
 * Once the base gate accepts the action, the floor object is activated, its material looked up and
 * the fill released; Update then drives the shader's fill parameter frame by frame. FloorActive
 * links the two: ApplyAction sets it and Update does nothing until then.
 */
#include "game/track/CrystallorGateModuleObject.h"

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"

PLATFORM_REGISTER(Vorta::CrystallorGateModuleObject, "Vorta.CrystallorGateModuleObject") {
    using Vorta::CrystallorGateModuleObject;
    type.Field("CristalFloor", &CrystallorGateModuleObject::CristalFloor);
    type.Field("CristalSFX", &CrystallorGateModuleObject::CristalSFX);
    type.Field("Counter", &CrystallorGateModuleObject::Counter);
    type.Field("FloorMaterial", &CrystallorGateModuleObject::FloorMaterial);
    type.Field("FloorActive", &CrystallorGateModuleObject::FloorActive);
}

namespace Vorta {

namespace {

constexpr const char* kCristalShader = "Shader Forge/shd_CRFX";
constexpr float kFillRate = 2.f;
constexpr float kFullFill = 3.f;

}  // namespace

bool CrystallorGateModuleObject::ApplyAction() {
    // A refusal by the base gate is passed on before anything is shown, while a gate without a
    // floor still reports success.
    if (!GateModuleObject::ApplyAction()) return false;
    if (!CristalFloor) return true;
    CristalFloor->SetActive(true);
    FloorMaterial = GetCristalMaterial();
    FloorActive = true;
    if (CristalSFX) {
        VortaGameManager* game = VortaGameManager::Instance();
        if (auto* sound = game ? game->SoundManager() : nullptr) sound->PlaySound(CristalSFX.Get());
    }
    return true;
}

void CrystallorGateModuleObject::Update() {
    if (!FloorActive) return;
    Counter += kFillRate * platform::Time::deltaTime();
    // Counter gains 2 per second, so from 0 it reaches the limit of 3 after 1.5 s; from then on
    // the material keeps the last value written, just under 3.
    if (Counter < kFullFill && FloorMaterial)
        FloorMaterial->SetFloat(MATERIAL_FILL_PARAM_NAME, Counter);
}

platform::Material* CrystallorGateModuleObject::GetCristalMaterial() {
    auto* mesh = gameObject()->GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    if (!mesh) return nullptr;
    // The first material with the matching shader wins; null entries are skipped.
    for (platform::Material* material : mesh->materials())
        if (material && material->shader() == kCristalShader) return material;
    return nullptr;
}

}  // namespace Vorta
