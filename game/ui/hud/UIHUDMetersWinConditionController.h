#pragma once

#include "game/ui/hud/UIWinConditionController.h"

namespace Vorta {

// The objective widget of the distance run toward the level's target.
class UIHUDMetersWinConditionController : public UIWinConditionController {
    PLATFORM_TYPE(UIHUDMetersWinConditionController, UIWinConditionController)

  public:
    int GetWinConditionType() override;
};

}  // namespace Vorta
