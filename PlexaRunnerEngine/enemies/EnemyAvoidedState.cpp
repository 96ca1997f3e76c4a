/*
 * Marks the enemy as defeated, so that its controller refuses further state changes, and destroys
 * it after DestroyDelay. Without that mark, another state could take over during the wait.
 */
#include "PlexaRunnerEngine/enemies/EnemyAvoidedState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyAvoidedState, "PlexaRunnerEngine.EnemyAvoidedState") {
    using PlexaRunnerEngine::EnemyAvoidedState;
    type.Field("DestroyDelay", &EnemyAvoidedState::DestroyDelay);
    type.Method("DestroySelf", &EnemyAvoidedState::DestroySelf);
}

namespace PlexaRunnerEngine {

void EnemyAvoidedState::StartActions() {
    EnemyState::StartActions();
    if (!EnemyController) return;
    EnemyController->Defeated = true;
    // Called by name, so the name here and the registered one must change together.
    Invoke("DestroySelf", DestroyDelay);
}

void EnemyAvoidedState::DestroySelf() {
    if (EnemyController) platform::Object::Destroy(EnemyController->gameObject());
}

}  // namespace PlexaRunnerEngine
