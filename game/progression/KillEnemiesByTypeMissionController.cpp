/*
 * Narrows the kill mission to chosen enemy kinds. LoadControllerWithMissionData copies the kinds
 * from the condition, and the inherited death handler then asks the overridden IsValidEnemy before
 * it counts. Counting and mission state stay in the base class.
 */
#include "game/progression/KillEnemiesByTypeMissionController.h"

#include <algorithm>
#include <memory>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/progression/VortaWinConditionType.h"
#include "game/track/VortaWinConditionData.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::KillEnemiesByTypeMissionController,
                  "Vorta.KillEnemiesByTypeMissionController") {}

namespace Vorta {

using PlexaRunnerEngine::DestructibleObject;

bool KillEnemiesByTypeMissionController::IsValidMissionType(int missionType) {
    return missionType == static_cast<int>(VortaWinConditionType::KillEnemiesByType);
}

void KillEnemiesByTypeMissionController::LoadControllerWithMissionData() {
    // Cleared before the checks, so a condition that fails them leaves no kinds from an earlier
    // one.
    ValidEnemyTypes.clear();
    if (!IsValidMissionData(MissionData.get())) return;
    auto condition = std::dynamic_pointer_cast<VortaWinConditionData>(MissionData);
    if (condition && condition->ValidEnemyTypes) ValidEnemyTypes = *condition->ValidEnemyTypes;
}

bool KillEnemiesByTypeMissionController::IsValidEnemy(DestructibleObject* enemy) {
    const auto* controller = dynamic_cast<PlexaRunnerEngine::EnemyController*>(enemy);
    // The null checks come before the Type read, as an object that is no EnemyController gives a
    // null cast. With kinds {2, 5} an enemy of type 5 passes, and one of type 3 is logged and
    // refused.
    const bool valid = KillEnemiesMissionController::IsValidEnemy(enemy) &&
                       !ValidEnemyTypes.empty() && controller && controller->EnemyConfig &&
                       std::find(ValidEnemyTypes.begin(), ValidEnemyTypes.end(),
                                 controller->EnemyConfig->Type) != ValidEnemyTypes.end();
    if (!valid)
        PlexaRunnerEngine::Debug::Log(
            "[DefeatEnemiesMissionByTypeController] This destructible object is not valid: " +
            (enemy ? enemy->gameObject()->name() : std::string("null")));
    return valid;
}

}  // namespace Vorta
