/*
 * Registers the enemy type asset and its values list with the platform's type system.
 */
#include "PlexaRunnerEngine/enemies/EnemyTypeEnum.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyTypeEnum, "PlexaRunnerEngine.EnemyTypeEnum") {
    type.Field("values", &PlexaRunnerEngine::EnemyTypeEnum::values);
}
