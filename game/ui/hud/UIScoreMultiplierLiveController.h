#pragma once

#include "game/ui/hud/UIScoreMultiplierController.h"

namespace Vorta {

// A multiplier text that keeps what its template authored.
class UIScoreMultiplierLiveController : public UIScoreMultiplierController {
    PLATFORM_TYPE(UIScoreMultiplierLiveController, UIScoreMultiplierController)

  public:
    void UpdateAction(float /*deltaTime*/) override {}
};

}  // namespace Vorta
