/*
 * Registers the module filter type by name, with no fields or methods.
 */
#include "game/track/VortaModuleFilter.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleFilter, "Vorta.VortaModuleFilter") {}
