/*
 * Registers the state by name; its behaviour is all BossEnemyState's.
 */
#include "game/enemies/VortaBigBotBossAttackState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossAttackState, "Vorta.VortaBigBotBossAttackState") {}
