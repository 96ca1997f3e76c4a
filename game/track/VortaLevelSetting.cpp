/*
 * Registers the level setting type by name, with no fields or methods.
 */
#include "game/track/VortaLevelSetting.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaLevelSetting, "Vorta.VortaLevelSetting") {}
