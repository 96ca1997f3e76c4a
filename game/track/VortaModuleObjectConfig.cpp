/*
 * Registers the track-object configuration by name, adding no fields to it.
 */
#include "game/track/VortaModuleObjectConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObjectConfig, "Vorta.VortaModuleObjectConfig") {}
