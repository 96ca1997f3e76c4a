#include "game/enemies/VortaBossEnemyController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBossEnemyController, "Vorta.VortaBossEnemyController") {}
