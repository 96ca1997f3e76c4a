#pragma once

#include "game/ui/hud/UICoinsController.h"

namespace Vorta {

// The player's hard coins as a whole number, 0 without a player record; refreshed as the coin
// counter is. A screen may count the shown value up step by step; tapping it asks for the
// store.
class UIHardCoinsController : public UICoinsController {
    PLATFORM_TYPE(UIHardCoinsController, UICoinsController)

  public:
    // The value shown.
    float currentCoins = 0.f;

    float GetInitialValue() override;
    // Adds to the shown value and writes it as decimal text.
    virtual void ChangeExperienceTextValue(float amountToAdd);
};

}  // namespace Vorta
