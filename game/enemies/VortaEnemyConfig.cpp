/*
 * Exposes to data the two distances that isVisibleByKade in VortaEnemyController compares with the
 * enemy's offset from the hero.
 */
#include "game/enemies/VortaEnemyConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyConfig, "Vorta.VortaEnemyConfig") {
    using Vorta::VortaEnemyConfig;
    type.Field("minDistanceToPlaySoundX", &VortaEnemyConfig::minDistanceToPlaySoundX);
    type.Field("minDistanceToPlaySoundy", &VortaEnemyConfig::minDistanceToPlaySoundy);
}
