/*
 * Starts the fire effect on waking, after the base gate's own Awake; a gate without Fire skips
 * this step.
 */
#include "game/track/PyrokinGateModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::PyrokinGateModuleObject, "Vorta.PyrokinGateModuleObject") {
    type.Field("Fire", &Vorta::PyrokinGateModuleObject::Fire);
}

namespace Vorta {

void PyrokinGateModuleObject::Awake() {
    GateModuleObject::Awake();
    if (Fire) Fire->Play(true);
}

}  // namespace Vorta
