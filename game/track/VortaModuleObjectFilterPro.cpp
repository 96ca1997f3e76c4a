/*
 * Registers this filter variant by name; its placement behaviour is inherited unchanged.
 */
#include "game/track/VortaModuleObjectFilterPro.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleObjectFilterPro, "Vorta.VortaModuleObjectFilterPro") {}
