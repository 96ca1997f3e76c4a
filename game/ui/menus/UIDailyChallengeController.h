#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace Vorta {

class UIDailyChallengeCountdownTimerController;
class UIDailyChallengeProgressController;

// The daily challenge window: the five days with the prizes claimed so far, the cards toward
// the current day and, once every prize is claimed, the countdown to the next challenge.
// Opening it claims the current day's prize when the day has its cards. Reached from the level
// complete window ("PREVIOUS_POPUP"), it shows its next button and its close goes on down the
// post-run chain: the level's active finish action, else the claimed prize (the daily prize
// screen for a chest, else the buy-success pop-up) before the experience screen, else the
// experience screen. Elsewhere it shows its close button, and its close shows the claimed
// prize before coming back here; with no prize to show it closes, clearing the queue. It
// clears "PREVIOUS_POPUP" when it closes and when it goes. Claimed ids the store lacks are
// not shown; every widget, label, button and clip is optional.
class UIDailyChallengeController : public UIWindowController {
    PLATFORM_TYPE(UIDailyChallengeController, UIWindowController)

  public:
    using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

    static constexpr const char* TRIGGER_NO_IDDLE = "noIdle";
    static constexpr const char* TRIGGER_IDDLE = "idle";
    static constexpr const char* DAY_TEXT_KEY = "DAILY_CHALLENGE_DAY";
    // Seconds before the claimed day cards appear.
    static constexpr double kCardsDelay = 1.0;

    std::vector<Item> CollectedPrizes;
    platform::Ref<platform::GameObject> NextChallengeGO;
    std::vector<platform::Ref<platform::Animator>> PrizesCardAnimators;
    std::vector<platform::Ref<platform::Image>> PrizesCardImages;
    std::vector<platform::Ref<platform::Image>> PrizesCardCheckersImages;
    std::vector<platform::Ref<platform::Text>> DaysText;
    platform::Ref<platform::GameObject> CloseButton;
    platform::Ref<platform::GameObject> NextButton;
    platform::Ref<platform::Button> MisteryBoxButton;
    platform::Ref<UIDailyChallengeCountdownTimerController> TimerController;
    platform::Ref<UIDailyChallengeProgressController> ProgressController;
    platform::Ref<platform::AudioClip> CardSFX;
    platform::Ref<platform::GameObject> Day5Imcomplete;
    platform::Ref<platform::GameObject> Day5Complete;
    // A claim was attempted when the window opened.
    bool hasConsumeReward = false;
    std::string rewardConsumed;

    // Runs at every showing.
    void Init(bool forceLoad) override;
    void ClosePopUp(bool clearQueue) override;
    void OnDestroy() override;
    // The fifth-day button: the prize of a day with its cards, then the experience screen.
    virtual void OpenChest();
    virtual void ShowTutorial();
    // Hides the claimed day cards and their check marks.
    virtual void ResetPrizesCard();
    // Shows the claimed prize, then the experience screen (preconfig) or this window again;
    // nothing without a prize.
    virtual void ShowRewardPopUp(bool preconfig);
    platform::Routine ShowPrizesCards();

  private:
    // The store item the last claim gave; none without one.
    static Item ClaimedItem();
    void LayOutDays();
    void ClaimPrize();
    void ShowFifthDay();
    // The daily prize screen for a chest prize, else the buy-success pop-up, then `next`.
    void ShowPrize(const Item& item, int next);
    // The post-run chain's step after this window.
    void ContinueChain();
};

}  // namespace Vorta
