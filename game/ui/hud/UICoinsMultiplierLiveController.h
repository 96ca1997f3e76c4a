#pragma once

#include "game/ui/hud/UICoinsMultiplierController.h"

namespace Vorta {

// The coin multiplier's label with a per-frame step that leaves it as authored.
class UICoinsMultiplierLiveController : public UICoinsMultiplierController {
    PLATFORM_TYPE(UICoinsMultiplierLiveController, UICoinsMultiplierController)

  public:
    void Update() override;
    virtual void UpdateAction(float /*deltaTime*/) {}
};

}  // namespace Vorta
