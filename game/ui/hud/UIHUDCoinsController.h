#pragma once

#include "game/ui/hud/UICoinsController.h"

namespace Vorta {

// The coins collected in this run (0 without a run's score manager), following every
// coins-updated event while enabled.
class UIHUDCoinsController : public UICoinsController {
    PLATFORM_TYPE(UIHUDCoinsController, UICoinsController)

  public:
    void OnEnable() override;
    void OnDisable() override;
    float GetInitialValue() override;

  private:
    void HandleOnCoinsUpdated(float newCoins);
};

}  // namespace Vorta
