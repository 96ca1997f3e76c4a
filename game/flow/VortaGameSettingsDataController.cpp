/*
 * Registers the settings controller's type by name, adding no fields.
 */
#include "game/flow/VortaGameSettingsDataController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaGameSettingsDataController, "Vorta.VortaGameSettingsDataController") {
}
