/*
 * Registers the chest catalogue's data controller with the platform under its type name.
 */
#include "game/progression/ChestDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ChestDataController, "Vorta.ChestDataController") {}
