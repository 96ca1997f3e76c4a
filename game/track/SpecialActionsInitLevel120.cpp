/*
 * Registers the type; the inherited start uses offset (0, 3, 0).
 */
#include "game/track/SpecialActionsInitLevel120.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel120, "Vorta.SpecialActionsInitLevel120") {}
