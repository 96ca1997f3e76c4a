/*
 * Registers the data controller base type with the platform under its qualified name.
 */
#include "game/flow/VortaDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDataController, "Vorta.VortaDataController") {}
