#pragma once

#include <vector>

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/progression/MissionController.h"

namespace Vorta {

// Counts the hits the boss has taken, as the lives it has lost since the tracker was set up,
// and records which crystal button struck each hit.
class BossHitMissionController : public MissionController {
    PLATFORM_TYPE(BossHitMissionController, MissionController)

    // The boss's lives when the tracker was set up; 3 without a boss then.
    int MaxHits = 3;
    // Per hit: the index of the button that struck it, or the number of hits before it.
    std::vector<int> BossButtonsHits;
    int MissionValue = 0;

    void BindEvents() override;
    void UnBindEvents() override;
    bool IsValidMissionType(int missionType) override;
    void UpdateMissionState() override;
    void LoadControllerWithMissionData() override;
    virtual void HandleOnBossHurt(VortaBossEnemyController* boss,
                                  PlexaRunnerEngine::ModuleObject* damageSource);
};

}  // namespace Vorta
