/*
 * Registers the side-attack preparation under its type name; its behaviour is inherited.
 */
#include "game/enemies/VortaEnemyPrepareAttackSidesState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyPrepareAttackSidesState,
                  "Vorta.VortaEnemyPrepareAttackSidesState") {}
