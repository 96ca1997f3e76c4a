/*
 * Registers the container type by name, adding no fields to it.
 */
#include "game/track/VortaModuleObjectContainer.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObjectContainer, "Vorta.VortaModuleObjectContainer") {}
