/*
 * Registers the collision config with its respawn offsets as named fields; no logic runs here.
 */
#include "game/track/VortaCollisionConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCollisionConfig, "Vorta.VortaCollisionConfig") {
    type.Field("RespawnOffsetLane", &Vorta::VortaCollisionConfig::RespawnOffsetLane);
    type.Field("RespawnOffset", &Vorta::VortaCollisionConfig::RespawnOffset);
}
