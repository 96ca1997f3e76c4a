#pragma once

#include "game/ui/hud/UIWinConditionController.h"

namespace Vorta {

// The objective widget of the coins collected toward the level's target.
class UIHUDCoinsWinConditionController : public UIWinConditionController {
    PLATFORM_TYPE(UIHUDCoinsWinConditionController, UIWinConditionController)

  public:
    int GetWinConditionType() override;
};

}  // namespace Vorta
