#pragma once

#include "game/progression/MissionController.h"

namespace Vorta {

// Counts the metres the hero has run: his rounded forward position, reported every frame
// while the run counts distance.
class MetersMissionController : public MissionController {
    PLATFORM_TYPE(MetersMissionController, MissionController)

    int CollectedValue = 0;

    void BindEvents() override;
    void UnBindEvents() override;
    bool IsValidMissionType(int missionType) override;
    void UpdateMissionState() override;
    virtual void HandleOnMetersUpdated(float newValue);
};

}  // namespace Vorta
