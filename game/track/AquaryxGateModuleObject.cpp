/*
 * Starts the gate's particle effect on waking, after the base class's own Awake; without an effect
 * assigned nothing more happens.
 */
#include "game/track/AquaryxGateModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AquaryxGateModuleObject, "Vorta.AquaryxGateModuleObject") {
    type.Field("WaterEffect", &Vorta::AquaryxGateModuleObject::WaterEffect);
}

namespace Vorta {

void AquaryxGateModuleObject::Awake() {
    GateModuleObject::Awake();
    if (WaterEffect) WaterEffect->Play(true);
}

}  // namespace Vorta
