#pragma once

#include "game/ui/menus/UI_RewardScreenController.h"

namespace Vorta {

// The daily prize screen: the chest won as a daily card prize, shown as the chest reward screen
// shows a chest. Once its item has been seen it clears the rewards and closes; when a pop-up
// was handed over for after it, that pop-up is shown over what stays open once the close
// animation has played, and the hand-over is used up.
class UI_RewardScreenDailyChallengeController : public UI_RewardScreenController {
    PLATFORM_TYPE(UI_RewardScreenDailyChallengeController, UI_RewardScreenController)

  public:
    // Sets the follow-up pop-up only.
    static void PreConfigPopUp(int popUp);

    void ClosePopUp(bool clearQueue) override;
    void NextScreen() override;
};

}  // namespace Vorta
