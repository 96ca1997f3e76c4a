#pragma once

#include "game/ui/hud/UIWinConditionController.h"

namespace Vorta {

// The objective widget of the enemies defeated toward the level's target, with the map's enemy as
// its icon.
class UIHUDEnemiesWinConditionController : public UIWinConditionController {
    PLATFORM_TYPE(UIHUDEnemiesWinConditionController, UIWinConditionController)

  public:
    int GetWinConditionType() override;
};

}  // namespace Vorta
