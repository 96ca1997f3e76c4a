/*
 * Registers the type; only the CinematicId differs from level 60's.
 */
#include "game/track/SpecialActionsFinishLevel090.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel090, "Vorta.SpecialActionsFinishLevel090") {}
