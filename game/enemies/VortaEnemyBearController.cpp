#include "game/enemies/VortaEnemyBearController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyBearController, "Vorta.VortaEnemyBearController") {}
