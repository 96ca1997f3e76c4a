/*
 * Registers the module configuration type by name, with no fields or methods.
 */
#include "game/track/VortaModuleConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleConfig, "Vorta.VortaModuleConfig") {}
