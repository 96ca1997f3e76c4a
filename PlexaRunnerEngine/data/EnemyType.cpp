/*
 * Registers EnemyType's member names during static initialisation; the pairs must match the
 * enumeration's values.
 */
#include "PlexaRunnerEngine/data/EnemyType.h"

#include "platform/core/EnumInfo.h"

namespace {

[[maybe_unused]] const bool enemyTypeRegistered =
    platform::RegisterEnum<PlexaRunnerEngine::EnemyType>(
        "PlexaRunnerEngine.EnemyType",
        {{"Base", 0}, {"Flyer", 1}, {"BaseShooter", 2}, {"FlyerShooter", 3}});

}  // namespace
