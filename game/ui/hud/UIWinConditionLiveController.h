#pragma once

#include "game/ui/hud/UIWinConditionController.h"

namespace Vorta {

// An objective widget with a per-frame hook for widgets that animate between tracker reports.
class UIWinConditionLiveController : public UIWinConditionController {
    PLATFORM_TYPE(UIWinConditionLiveController, UIWinConditionController)

  public:
    void Update() override;
    // Called every frame with the frame's time; does nothing here.
    virtual void UpdateAction(float deltaTime);
};

}  // namespace Vorta
