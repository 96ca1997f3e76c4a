#include "PlexaRunnerEngine/enemies/EnemyController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyController, "PlexaRunnerEngine.EnemyController") {
    type.Field("EnemyConfig", &PlexaRunnerEngine::EnemyController::EnemyConfig);
}
