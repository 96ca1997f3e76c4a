/*
 * Registers the level type by name, with no fields or methods.
 */
#include "game/track/VortaLevel.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaLevel, "Vorta.VortaLevel") {}
