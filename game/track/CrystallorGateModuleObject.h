#pragma once

#include "game/track/GateModuleObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace Vorta {

// The crystal alien's gate: opening it grows a crystal floor that fills in over 1.5 s.
class CrystallorGateModuleObject : public GateModuleObject {
    PLATFORM_TYPE(CrystallorGateModuleObject, GateModuleObject)

  public:
    static constexpr const char* MATERIAL_FILL_PARAM_NAME = "_lenght";

    platform::Ref<platform::GameObject> CristalFloor;
    platform::Ref<platform::AudioClip> CristalSFX;
    float Counter = 0.f;
    platform::Ref<platform::Material> FloorMaterial;
    bool FloorActive = false;

    bool ApplyAction() override;
    void Update() override;
    // The crystal material of the gate's first skinned mesh, if any.
    virtual platform::Material* GetCristalMaterial();
};

}  // namespace Vorta
