/*
 * Chooses which daily challenge panel is visible and starts the widget on it. With no manager or
 * no available reward both panels are switched off; otherwise completion selects the countdown and
 * anything else the progress panel. The choice is made afresh each time InitControllers runs.
 */
#include "game/ui/menus/UIHUDDailyChallengeController.h"

#include "game/progression/DailyChallengeManager.h"
#include "game/ui/menus/UIDailyChallengeCountdownTimerController.h"
#include "game/ui/menus/UIDailyChallengeProgressController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDDailyChallengeController, "Vorta.UIHUDDailyChallengeController") {
    using Vorta::UIHUDDailyChallengeController;
    type.Field("Countdown", &UIHUDDailyChallengeController::Countdown);
    type.Field("Progress", &UIHUDDailyChallengeController::Progress);
}

namespace Vorta {

namespace {

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIHUDDailyChallengeController::Init(bool forceLoad) {
    // A first or forced Init raises the flag before the base Init runs; a later unforced one
    // leaves it unchanged.
    if (!IsInitialized() || forceLoad) IsActive = true;
    UIBaseController::Init(forceLoad);
}

void UIHUDDailyChallengeController::InitControllers(bool /*forceLoad*/) {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    if (!daily || !daily->IsRewardAvaialable()) {
        // Both are switched off explicitly, since either may still be visible from the scene or an
        // earlier choice.
        SetActive(Countdown.Get(), false);
        SetActive(Progress.Get(), false);
        return;
    }
    const bool complete = daily->IsCompleted2();
    // The panels get opposite states from one value, so they are never both switched on here. This
    // happens before the chosen widget is initialised.
    SetActive(Countdown.Get(), complete);
    SetActive(Progress.Get(), !complete);
    if (complete) {
        if (auto* countdown =
                Countdown ? Countdown->GetComponent<UIDailyChallengeCountdownTimerController>()
                          : nullptr)
            countdown->Init();
    } else if (auto* progress = Progress
                                    ? Progress->GetComponent<UIDailyChallengeProgressController>()
                                    : nullptr) {
        progress->Init();
    }
}

}  // namespace Vorta
