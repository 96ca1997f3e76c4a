#pragma once

#include "game/progression/ArchievementController.h"

namespace PlexaRunnerEngine {
class GameMode;
}

namespace Vorta {

// Counts metres run, in steps of at least MinDistanceToUpdate measured from the position of
// the last credit (reset at each mode start, kept across a continued run), and metres along
// walls at the end of each wall run. What a run ends with below one step is not counted.
// Without distance records at Init it counts nothing, wall records included.
class RunMetersArchievementsController : public ArchievementController {
    PLATFORM_TYPE(RunMetersArchievementsController, ArchievementController)

  public:
    static constexpr const char* WALLRUNMETERS_ARCHIEVEMENT_ID = "Meters_on_wall";

    Records metersArchievements;
    Records metersOnWallArchievements;
    bool isActive = false;
    float MinDistanceToUpdate = 10.f;
    // Metres not yet credited.
    float distanceCounter = 0.f;
    // The hero's position at the last credit.
    float lastDistanceCounter = 0.f;

    void BindEvents() override;
    void UnBindEvents() override;
    void Init() override;
    virtual void PlayerController_OnMetersUpdated(float position);
    virtual void VortaWallRunPlayerState_OnWallRunEnd(float meters);
    virtual void GameMode_OnGameModeStarted(PlexaRunnerEngine::GameMode* mode);
};

}  // namespace Vorta
