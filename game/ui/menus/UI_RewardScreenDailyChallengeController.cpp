/*
 * Replaces the chest reward screen's way out, with the static nextPopUp deciding whether closing
 * leads to another pop-up.
 */
#include "game/ui/menus/UI_RewardScreenDailyChallengeController.h"

#include <utility>

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UI_RewardScreenDailyChallengeController,
                  "Vorta.UI_RewardScreenDailyChallengeController") {}

namespace Vorta {

void UI_RewardScreenDailyChallengeController::PreConfigPopUp(int popUp) {
    nextPopUp = popUp;
}

void UI_RewardScreenDailyChallengeController::ClosePopUp(bool clearQueue) {
    // Taken and reset in one step before closing, so a further close does not show the same pop-up
    // again.
    const int next = std::exchange(nextPopUp, kNoPopUp);
    if (next == kNoPopUp)
        UIWindowController::ClosePopUp(clearQueue);
    else
        ClosePopUpThenShow(next);
}

void UI_RewardScreenDailyChallengeController::NextScreen() {
    CollectRewards();
    ClosePopUp(true);
}

}  // namespace Vorta
