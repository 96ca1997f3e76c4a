/*
 * Runs the daily challenge window from showing to closing. Each showing lays out the labels,
 * refreshes progress and countdown, claims through DailyChallengeManager and then starts the
 * routine that reveals the claimed cards. That order matters, because the reveal and the fifth day
 * depend on what the claim changed. Closing picks its way by game mode and by what PostRunChain
 * remembers, which is cleared afterwards. The close, the chest button and the post-run chain all
 * take the prize from ClaimedItem and hand it to ShowPrize with the pop-up that should follow.
 */
#include "game/ui/menus/UIDailyChallengeController.h"

#include "PlexaRunnerEngine/core/GameMode.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/track/SpecialActions.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UIDailyChallengeCountdownTimerController.h"
#include "game/ui/menus/UIDailyChallengeProgressController.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "game/ui/menus/UI_RewardScreenController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIDailyChallengeController, "Vorta.UIDailyChallengeController") {
    using Vorta::UIDailyChallengeController;
    type.Field("NextChallengeGO", &UIDailyChallengeController::NextChallengeGO);
    type.Field("PrizesCardAnimators", &UIDailyChallengeController::PrizesCardAnimators);
    type.Field("PrizesCardImages", &UIDailyChallengeController::PrizesCardImages);
    type.Field("PrizesCardCheckersImages", &UIDailyChallengeController::PrizesCardCheckersImages);
    type.Field("DaysText", &UIDailyChallengeController::DaysText);
    type.Field("CloseButton", &UIDailyChallengeController::CloseButton);
    type.Field("NextButton", &UIDailyChallengeController::NextButton);
    type.Field("MisteryBoxButton", &UIDailyChallengeController::MisteryBoxButton);
    type.Field("TimerController", &UIDailyChallengeController::TimerController);
    type.Field("ProgressController", &UIDailyChallengeController::ProgressController);
    type.Field("CardSFX", &UIDailyChallengeController::CardSFX);
    type.Field("Day5Imcomplete", &UIDailyChallengeController::Day5Imcomplete);
    type.Field("Day5Complete", &UIDailyChallengeController::Day5Complete);
    type.Method("ClosePopUp", &UIDailyChallengeController::ClosePopUp);
    type.Method("OpenChest", &UIDailyChallengeController::OpenChest);
    type.Method("ShowTutorial", &UIDailyChallengeController::ShowTutorial);
}

namespace Vorta {

namespace {

// The two values ShowPrize gets as `next`: the pop-up to open once the prize has been shown.
constexpr int kExperience = static_cast<int>(VortaPopUpType::LevelCompleteExperience);
constexpr int kDailyChallenge = static_cast<int>(VortaPopUpType::DailyChallenge);

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// False without a game manager or a current mode, so ClosePopUp then takes the branches for a
// window opened outside gameplay.
bool CurrentModeIs(VortaGameModeType kind) {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::GameMode* mode = game ? game->CurrentGameMode() : nullptr;
    return mode && mode->GameModeType == static_cast<int>(kind);
}

}  // namespace

void UIDailyChallengeController::Init(bool forceLoad) {
    UIWindowController::Init(forceLoad);
    // Must come before LayOutDays, which asks PostRunChain where the window was opened from to
    // choose between the close and next buttons.
    if (CurrentModeIs(VortaGameModeType::Menu)) PostRunChain::ClearPreviousPopUp();
    LayOutDays();
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    const bool complete = daily && daily->IsCompleted2();
    if (!complete) SetActive(NextChallengeGO.Get(), false);
    // Progress copies the collected cards, so it runs before ClaimPrize can use them up. The timer
    // also goes first: a countdown that has run out restarts the challenge, and the claim must
    // then see the new one.
    if (auto* progress = ProgressController.Get()) progress->Init();
    if (auto* timer = TimerController.Get()) timer->Init();
    ClaimPrize();
    // Every card animator starts disabled, and ShowPrizesCards enables those of the claimed prizes
    // after its delay.
    for (const auto& animator : PrizesCardAnimators)
        if (animator) animator->SetEnabled(false);
    // Showing the window again within the delay would otherwise leave the earlier reveal running
    // beside the new one.
    StopAllRoutines();
    StartRoutine(ShowPrizesCards());
    ShowFifthDay();
}

// After the claim, which may have completed the challenge and has used the day's cards.
void UIDailyChallengeController::ShowFifthDay() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    const bool complete = daily && daily->IsCompleted2();
    // Exactly one of the two fifth-day objects is active. IsCompleted2 decides that, while
    // IsCompleted, asked separately below, governs the button and the animation trigger.
    SetActive(Day5Complete.Get(), complete);
    SetActive(Day5Imcomplete.Get(), !complete);
    const bool dayComplete = daily && daily->IsCompleted();
    auto* dayButton = Day5Imcomplete ? Day5Imcomplete->GetComponent<platform::Button>() : nullptr;
    // The window is shown again from the cache: a day that has its cards gets its button back.
    if (dayButton) dayButton->SetInteractable(dayComplete);
    if (!dayComplete && Animator) Animator->SetTrigger(TRIGGER_NO_IDDLE);
}

void UIDailyChallengeController::LayOutDays() {
    // Labels count from 1 while the list counts from 0, so DaysText[0] is given day 1.
    for (size_t i = 0; i < DaysText.size(); ++i)
        LocalizedText::SetFormatted(DaysText[i].Get(), DAY_TEXT_KEY, static_cast<int>(i) + 1);
    const bool fromLevelComplete = PostRunChain::IsFromLevelComplete();
    SetActive(CloseButton.Get(), !fromLevelComplete);
    SetActive(NextButton.Get(), fromLevelComplete);
}

void UIDailyChallengeController::ClaimPrize() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    // The result is kept for ClosePopUp, which offers the prize outside gameplay only when this is
    // true.
    hasConsumeReward = daily && daily->Reward();
    CollectedPrizes.clear();
    auto* store = VortaStoreManager::Instance();
    if (!daily || !store) return;
    // An id the store lacks leaves no gap: three ids with one unknown give two entries, and the
    // first two cards are revealed. The card methods use only the length of this list.
    for (const std::string& id : daily->CollectedPrizes)
        if (Item item = store->GetItem(id)) CollectedPrizes.push_back(std::move(item));
}

platform::Routine UIDailyChallengeController::ShowPrizesCards() {
    // One wait covers all the cards. They are then enabled in a single pass, up to the shorter
    // list: five prizes with three animators reveal three cards.
    co_await platform::WaitForSeconds{kCardsDelay};
    for (size_t i = 0; i < CollectedPrizes.size() && i < PrizesCardAnimators.size(); ++i) {
        platform::Animator* animator = PrizesCardAnimators[i].Get();
        if (!animator) continue;
        animator->SetEnabled(true);
        if (CardSFX) PlaySoundEffect(CardSFX.Get());
    }
}

// In gameplay the window either closes plainly or, after level complete, carries on the post-run
// chain from the close callback. In other modes it shows the prize first, or closes with the queue
// cleared whatever the argument says.
void UIDailyChallengeController::ClosePopUp(bool clearQueue) {
    if (CurrentModeIs(VortaGameModeType::Gameplay)) {
        if (!PostRunChain::IsFromLevelComplete()) {
            UIWindowController::ClosePopUp(clearQueue);
        } else {
            // Fetched before the clear at the end of this method. The callback tests it again
            // through the Ref, and falls back to ContinueChain when there is no action or
            // FinishLevelAction returns false.
            SpecialActions* action = PostRunChain::ActiveFinishAction();
            Close(false,
                  [action = platform::Ref<SpecialActions>(action)](UIWindowController* window) {
                      if (SpecialActions* finish = action.Get()) {
                          PostRunChain::ClearPreviousPopUp();
                          if (finish->FinishLevelAction()) return;
                      }
                      // The cast is valid only because the window handed to the callback is the
                      // one being closed, which is of this class.
                      static_cast<UIDailyChallengeController*>(window)->ContinueChain();
                  });
        }
    } else if (hasConsumeReward && ClaimedItem()) {
        // False makes this window the next pop-up. Init then sets hasConsumeReward anew, so once
        // Reward returns false the following close takes the last branch instead of showing the
        // prize again.
        ShowRewardPopUp(false);
    } else {
        UIWindowController::ClosePopUp(true);
    }
    PostRunChain::ClearPreviousPopUp();
}

void UIDailyChallengeController::ContinueChain() {
    if (Item item = ClaimedItem())
        ShowPrize(item, kExperience);
    else
        platform::Require(VortaGameManager::Instance())->GoToExperienceScreen();
}

void UIDailyChallengeController::OnDestroy() {
    // Covers a window destroyed without going through ClosePopUp, so that a later showing does not
    // take itself for part of a post-run chain.
    PostRunChain::ClearPreviousPopUp();
}

void UIDailyChallengeController::OpenChest() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    // The day is checked again at the tap, not inferred from the button state that ShowFifthDay
    // set earlier.
    if (daily && daily->IsCompleted()) ShowRewardPopUp(true);
}

void UIDailyChallengeController::ShowTutorial() {
    if (auto* tutorials = UITutorialManager::Instance())
        tutorials->InstantiateTutorial(UITutorialsID);
}

void UIDailyChallengeController::ResetPrizesCard() {
    // Goes by the prizes of the last claim, and checks each image list for length separately as
    // either may be shorter. The list itself stays until ClaimPrize rebuilds it.
    for (size_t i = 0; i < CollectedPrizes.size(); ++i) {
        if (i < PrizesCardImages.size() && PrizesCardImages[i])
            PrizesCardImages[i]->SetEnabled(false);
        if (i < PrizesCardCheckersImages.size() && PrizesCardCheckersImages[i])
            PrizesCardCheckersImages[i]->SetEnabled(false);
    }
}

void UIDailyChallengeController::ShowRewardPopUp(bool preconfig) {
    if (Item item = ClaimedItem()) ShowPrize(item, preconfig ? kExperience : kDailyChallenge);
}

UIDailyChallengeController::Item UIDailyChallengeController::ClaimedItem() {
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    const Item rewarded = daily ? daily->RewardedItem : nullptr;
    if (!rewarded) return nullptr;
    // "chest" anywhere in the description, in lower case, selects the chest's own item. Any other
    // description is used as the store id to look up.
    if (rewarded->Description.find("chest") != std::string::npos) return daily->RewardedChestItem;
    auto* store = VortaStoreManager::Instance();
    return store ? store->GetItem(rewarded->Description) : nullptr;
}

void UIDailyChallengeController::ShowPrize(const Item& item, int next) {
    // The item is set before either pop-up opens. The choice between them rests on whether
    // ChestManager holds rewards, not on the item, and PreConfigPopUp must run before ShowPopUp so
    // the new pop-up knows what follows it.
    if (auto* store = VortaStoreManager::Instance()) store->SetActualStoreItemData(item);
    ChestManager* chests = ChestManager::Instance();
    if (chests && chests->RewardList && !chests->RewardList->empty()) {
        UI_RewardScreenController::PreConfigPopUp(next, false);
        ShowPopUp(static_cast<int>(VortaPopUpType::RewardDailyChallenge), true);
    } else {
        UIStoreItemBuySuccess::PreConfigPopUp(next);
        ShowPopUp(static_cast<int>(VortaPopUpType::ShopSuccess), true);
    }
}

}  // namespace Vorta
