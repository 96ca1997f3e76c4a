/*
 * Registers the base track-object type by name, describing no fields here.
 */
#include "game/track/VortaModuleObject.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObject, "Vorta.VortaModuleObject") {}
