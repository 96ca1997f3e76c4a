/*
 * Registers the standing state and its IdleTime; its behaviour is inherited from BossEnemyState.
 */
#include "game/enemies/VortaJestrikGroundIdleBossState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJestrikGroundIdleBossState, "Vorta.VortaJestrikGroundIdleBossState") {
    type.Field("IdleTime", &Vorta::VortaJestrikGroundIdleBossState::IdleTime);
}
