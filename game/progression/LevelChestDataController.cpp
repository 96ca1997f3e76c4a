/*
 * Registers the level-chest data controller with the platform under its type name.
 */
#include "game/progression/LevelChestDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::LevelChestDataController, "Vorta.LevelChestDataController") {}
