/*
 * Keeps a running kill count and copies it into the mission's state. While bound, each death goes
 * through IsValidEnemy, which derived trackers can override, then raises MissionValue, and
 * UpdateMissionState publishes it and has the mission checked. The count is raised even when there
 * is no state to publish to.
 */
#include "game/progression/KillEnemiesMissionController.h"

#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::KillEnemiesMissionController, "Vorta.KillEnemiesMissionController") {}

namespace Vorta {

using PlexaRunnerEngine::DestructibleObject;

void KillEnemiesMissionController::BindEvents() {
    DestructibleObject::OnDied.Subscribe(this, &KillEnemiesMissionController::HandleOnEnemyDied);
}

void KillEnemiesMissionController::UnBindEvents() {
    DestructibleObject::OnDied.Unsubscribe(this, &KillEnemiesMissionController::HandleOnEnemyDied);
}

bool KillEnemiesMissionController::IsValidMissionType(int missionType) {
    return missionType == static_cast<int>(VortaWinConditionType::KillEnemies);
}

void KillEnemiesMissionController::UpdateMissionState() {
    if (!MissionState) return;
    // The total is assigned, not added, so kills made before a state existed are included and a
    // repeated call doesn't count them twice.
    MissionState->CurrentObjectiveCount = MissionValue;
    CheckMissionState();
}

void KillEnemiesMissionController::HandleOnEnemyDied(DestructibleObject* enemy) {
    if (!IsValidEnemy(enemy)) return;
    ++MissionValue;
    UpdateMissionState();
}

bool KillEnemiesMissionController::IsValidEnemy(DestructibleObject* enemy) {
    return IsEnemy(enemy);
}

bool KillEnemiesMissionController::IsEnemy(const DestructibleObject* object) {
    return object && object->Config &&
           object->Config->ObjectType ==
               static_cast<int>(PlexaRunnerEngine::ModuleObjectType::Enemy);
}

}  // namespace Vorta
