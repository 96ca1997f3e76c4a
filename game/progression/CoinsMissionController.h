#pragma once

#include "game/progression/MissionController.h"

namespace Vorta {

// Counts the run's coins: the rounded coin total (multiplier included) after each change.
class CoinsMissionController : public MissionController {
    PLATFORM_TYPE(CoinsMissionController, MissionController)

    int CoinsCollected = 0;

    void BindEvents() override;
    void UnBindEvents() override;
    bool IsValidMissionType(int missionType) override;
    void UpdateMissionState() override;
    virtual void HandleOnCoinsUpdated(float newCoins);
};

}  // namespace Vorta
