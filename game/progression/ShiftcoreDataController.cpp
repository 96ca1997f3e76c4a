/*
 * Registers the device table's data controller under its type name, binding no fields.
 */
#include "game/progression/ShiftcoreDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ShiftcoreDataController, "Vorta.ShiftcoreDataController") {}
