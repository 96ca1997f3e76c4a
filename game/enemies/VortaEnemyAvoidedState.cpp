/*
 * Registers the avoided state, which adds no fields, by name.
 */
#include "game/enemies/VortaEnemyAvoidedState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyAvoidedState, "Vorta.VortaEnemyAvoidedState") {}
