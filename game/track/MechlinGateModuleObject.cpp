/*
 * Registers the type only; its behaviour is inherited from GateModuleObject.
 */
#include "game/track/MechlinGateModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MechlinGateModuleObject, "Vorta.MechlinGateModuleObject") {}
