#include "PlexaRunnerEngine/enemies/EnemyConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyConfig, "PlexaRunnerEngine.EnemyConfig") {
    type.Field("Type", &PlexaRunnerEngine::EnemyConfig::Type);
}
