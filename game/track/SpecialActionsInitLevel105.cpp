/*
 * Registers the type; its sideways offset is 4.5, not 1.5.
 */
#include "game/track/SpecialActionsInitLevel105.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel105, "Vorta.SpecialActionsInitLevel105") {}
