#pragma once

#include "game/track/GateModuleObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The water alien's gate, its water flowing from the start.
class AquaryxGateModuleObject : public GateModuleObject {
    PLATFORM_TYPE(AquaryxGateModuleObject, GateModuleObject)

  public:
    platform::Ref<platform::ParticleSystem> WaterEffect;

    void Awake() override;
};

}  // namespace Vorta
