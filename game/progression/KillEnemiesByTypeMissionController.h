#pragma once

#include <vector>

#include "game/progression/KillEnemiesMissionController.h"

namespace Vorta {

// Counts the destroyed enemies of the kinds its condition lists; with no kinds listed nothing
// counts.
class KillEnemiesByTypeMissionController : public KillEnemiesMissionController {
    PLATFORM_TYPE(KillEnemiesByTypeMissionController, KillEnemiesMissionController)

    // EnemyType values.
    std::vector<int> ValidEnemyTypes;

    bool IsValidMissionType(int missionType) override;
    // The kinds of the condition's "valid_enemies", when the condition is one of this tracker's.
    void LoadControllerWithMissionData() override;
    bool IsValidEnemy(PlexaRunnerEngine::DestructibleObject* enemy) override;
};

}  // namespace Vorta
