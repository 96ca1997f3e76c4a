#include "game/track/GateModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::GateModuleObject, "Vorta.GateModuleObject") {
    type.Field("GateId", &Vorta::GateModuleObject::GateId);
}
