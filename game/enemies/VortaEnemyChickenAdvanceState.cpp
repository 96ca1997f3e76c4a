/*
 * Advances the chicken until the hero is within reach, then triggers its destruction once and
 * stops updating.
 */
#include "game/enemies/VortaEnemyChickenAdvanceState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyChickenAdvanceState, "Vorta.VortaEnemyChickenAdvanceState") {
    using Vorta::VortaEnemyChickenAdvanceState;
    type.Field("DistanceToAutodestroy", &VortaEnemyChickenAdvanceState::DistanceToAutodestroy);
    type.Field("IsActive", &VortaEnemyChickenAdvanceState::IsActive);
}

namespace Vorta {

void VortaEnemyChickenAdvanceState::Update() {
    if (!IsActive) return;
    EnemyAdvanceState::Update();
    if (!IsOnRange()) return;
    // Cleared before the burst, so it cannot run twice. The controller needs no check here, since
    // IsOnRange is false without one.
    IsActive = false;
    EnemyController->DestroyObject();
}

bool VortaEnemyChickenAdvanceState::IsOnRange() {
    const PlexaRunnerEngine::PlayerController* hero =
        EnemyController ? EnemyController->Player.Get() : nullptr;
    if (!hero) return false;
    // With a distance of 5 and the hero at depth 100, a chicken at 104 is in range, and so is one
    // at 98.
    return EnemyTransform()->position().z - hero->transform()->position().z <=
           DistanceToAutodestroy;
}

}  // namespace Vorta
