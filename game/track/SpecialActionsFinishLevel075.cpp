/*
 * Registers the type; level 60's open-or-locked choice is inherited whole.
 */
#include "game/track/SpecialActionsFinishLevel075.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel075, "Vorta.SpecialActionsFinishLevel075") {}
