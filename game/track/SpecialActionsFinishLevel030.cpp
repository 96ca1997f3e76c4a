/*
 * Registers the type; level 1's finish runs with another CinematicId.
 */
#include "game/track/SpecialActionsFinishLevel030.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel030, "Vorta.SpecialActionsFinishLevel030") {}
