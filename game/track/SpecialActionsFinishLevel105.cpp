/*
 * Registers the type; FinishLevelAction comes from level 60's class.
 */
#include "game/track/SpecialActionsFinishLevel105.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsFinishLevel105, "Vorta.SpecialActionsFinishLevel105") {}
