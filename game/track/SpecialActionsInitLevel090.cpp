/*
 * Registers the type; StartLevelAction is inherited from level 60's class.
 */
#include "game/track/SpecialActionsInitLevel090.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel090, "Vorta.SpecialActionsInitLevel090") {}
