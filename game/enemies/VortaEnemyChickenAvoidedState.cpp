/*
 * Ends an avoided chicken when its state's actions start.
 */
#include "game/enemies/VortaEnemyChickenAvoidedState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyChickenAvoidedState, "Vorta.VortaEnemyChickenAvoidedState") {}

namespace Vorta {

void VortaEnemyChickenAvoidedState::StartActions() {
    EnemyAvoidedState::StartActions();
    if (!EnemyController) return;
    // The burst comes first because it needs the enemy's position; VortaEnemyController's
    // DestroyObject leaves the object in place, hence the Destroy.
    EnemyController->DestroyObject();
    platform::Object::Destroy(EnemyController->gameObject());
}

}  // namespace Vorta
