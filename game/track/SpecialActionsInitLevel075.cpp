/*
 * Registers the type; its offset has no sideways part.
 */
#include "game/track/SpecialActionsInitLevel075.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel075, "Vorta.SpecialActionsInitLevel075") {}
