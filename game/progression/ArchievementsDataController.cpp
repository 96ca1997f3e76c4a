/*
 * Registers the catalogue's data controller by name, with no fields.
 */
#include "game/progression/ArchievementsDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ArchievementsDataController, "Vorta.ArchievementsDataController") {}
