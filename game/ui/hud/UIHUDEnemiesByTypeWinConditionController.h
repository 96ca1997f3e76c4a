#pragma once

#include "game/ui/hud/UIWinConditionController.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The objective widget of the enemies of one type defeated toward the level's target, with that
// enemy's picture and caption on the level's map. A forced Init loads the objective again half
// a second later, once the run's trackers have settled.
class UIHUDEnemiesByTypeWinConditionController : public UIWinConditionController {
    PLATFORM_TYPE(UIHUDEnemiesByTypeWinConditionController, UIWinConditionController)

  public:
    static constexpr float kReloadDelay = 0.5f;

    void Init(bool forceLoad) override;
    int GetWinConditionType() override;

  private:
    platform::Routine ReloadWinCondition(float delay);
};

}  // namespace Vorta
