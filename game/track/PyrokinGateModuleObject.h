#pragma once

#include "game/track/GateModuleObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The fire alien's gate, burning from the start.
class PyrokinGateModuleObject : public GateModuleObject {
    PLATFORM_TYPE(PyrokinGateModuleObject, GateModuleObject)

  public:
    platform::Ref<platform::ParticleSystem> Fire;

    void Awake() override;
};

}  // namespace Vorta
