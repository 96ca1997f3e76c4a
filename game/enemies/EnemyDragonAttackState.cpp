/*
 * Registers the dragon's attack by name, adding no fields of its own.
 */
#include "game/enemies/EnemyDragonAttackState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::EnemyDragonAttackState, "Vorta.EnemyDragonAttackState") {}
