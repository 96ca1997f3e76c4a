#include "game/track/VortaDestructibleBoxController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDestructibleBoxController, "Vorta.VortaDestructibleBoxController") {
    type.Field("CanBeDestroyedWithKade",
               &Vorta::VortaDestructibleBoxController::CanBeDestroyedWithKade);
}
