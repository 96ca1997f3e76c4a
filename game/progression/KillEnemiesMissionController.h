#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "game/progression/MissionController.h"

namespace Vorta {

// Counts the enemies destroyed in the run; a box or any other destroyed track object that is
// not an enemy never counts.
class KillEnemiesMissionController : public MissionController {
    PLATFORM_TYPE(KillEnemiesMissionController, MissionController)

    // The kills counted.
    int MissionValue = 0;

    void BindEvents() override;
    void UnBindEvents() override;
    bool IsValidMissionType(int missionType) override;
    void UpdateMissionState() override;
    virtual void HandleOnEnemyDied(PlexaRunnerEngine::DestructibleObject* enemy);
    virtual bool IsValidEnemy(PlexaRunnerEngine::DestructibleObject* enemy);
    // An object whose track configuration says it is an enemy: what every kill count asks.
    static bool IsEnemy(const PlexaRunnerEngine::DestructibleObject* object);
};

}  // namespace Vorta
