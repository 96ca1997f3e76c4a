/*
 * Switches the owner's rays and ball off before the base start, so listeners to the started event
 * already find the effects off.
 */
#include "PlexaRunnerEngine/enemies/EnemyReadyState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyReadyState, "PlexaRunnerEngine.EnemyReadyState") {}

namespace PlexaRunnerEngine {

void EnemyReadyState::StartActions() {
    if (EnemyController) {
        EnemyController->ActivateRays(false);
        EnemyController->ActivateBall(false);
    }
    EnemyState::StartActions();
}

}  // namespace PlexaRunnerEngine
