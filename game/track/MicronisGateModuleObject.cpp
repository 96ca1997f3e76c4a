/*
 * Registers the type only; opening and chest handling come from GateModuleObject.
 */
#include "game/track/MicronisGateModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MicronisGateModuleObject, "Vorta.MicronisGateModuleObject") {}
