#include "game/enemies/VortaEnemyController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyController, "Vorta.VortaEnemyController") {
    type.Field("CanBeThrow", &Vorta::VortaEnemyController::CanBeThrow);
}
