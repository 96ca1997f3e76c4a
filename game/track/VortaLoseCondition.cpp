/*
 * Registers the lose condition type by name, with no fields or methods.
 */
#include "game/track/VortaLoseCondition.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaLoseCondition, "Vorta.VortaLoseCondition") {}
