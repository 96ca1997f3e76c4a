#pragma once

#include "game/ui/base/UIBaseController.h"

namespace Vorta {

// The run's objective list on the HUD. Only the set-up the HUD runs is here yet.
class UIHUDWinConditionsController : public UIBaseController {
    PLATFORM_TYPE(UIHUDWinConditionsController, UIBaseController)

  public:
    void InitControllers(bool /*forceLoad*/) override {}
};

}  // namespace Vorta
