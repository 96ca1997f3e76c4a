#pragma once

#include <vector>

#include "game/ui/hud/UIHUDBossHitButtonController.h"
#include "game/ui/hud/UIWinConditionController.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The objective widget of the hits the boss must take, with one button per crystal: a button
// whose crystal has struck is shown hit. Buttons stay as they are while the tracker has
// recorded no hit, or when it is not a boss tracker.
class UIHUDBossWinConditionController : public UIWinConditionController {
    PLATFORM_TYPE(UIHUDBossWinConditionController, UIWinConditionController)

  public:
    std::vector<platform::Ref<UIHUDBossHitButtonController>> HitButtons;

    // The boss of the gameplay mode's level: Warlox on "LVL_0060", Feralis on "LVL_0075", the
    // plain boss hit elsewhere.
    int GetWinConditionType() override;
    // The buttons follow the tracker whether the widget is active or not.
    void WinConditionUpdated() override;
    virtual void UpdateButtons();
    // `hit` shows the button hit (Off), else still to hit (On); an index outside the list is
    // ignored.
    virtual void SetButtonState(int index, bool hit);
};

}  // namespace Vorta
