/*
 * Carries out the enemy's death in one go when the state starts: the base start, the defeated
 * mark, the notice of death and then the removal.
 */
#include "PlexaRunnerEngine/enemies/EnemyDieState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyDieState, "PlexaRunnerEngine.EnemyDieState") {
    type.Field("DestroyDelay", &PlexaRunnerEngine::EnemyDieState::DestroyDelay);
}

namespace PlexaRunnerEngine {

void EnemyDieState::StartActions() {
    EnemyState::StartActions();
    if (!EnemyController) return;
    // Set before the notice, so whatever NotifyDied reaches already finds the enemy defeated.
    EnemyController->Defeated = true;
    EnemyController->NotifyDied();
    DestroyEnemy();
}

void EnemyDieState::DestroyEnemy() {
    // A trigger no longer blocks bodies during the DestroyDelay seconds before the object goes.
    // The caller must have checked EnemyController.
    if (auto* box = EnemyController->GetComponent<platform::BoxCollider>()) box->SetIsTrigger(true);
    EnemyController->DestroyObject();
    platform::Object::Destroy(EnemyController->gameObject(), DestroyDelay);
}

}  // namespace PlexaRunnerEngine
