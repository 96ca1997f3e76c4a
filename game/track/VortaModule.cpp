/*
 * Registers the track module type by name, with no fields or methods.
 */
#include "game/track/VortaModule.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModule, "Vorta.VortaModule") {}
