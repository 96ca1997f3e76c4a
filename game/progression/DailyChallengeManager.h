#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "platform/loop/Event.h"
#include "platform/text/DateTime.h"

namespace PlexaRunnerEngine {
class Collectible;
class GameMode;
}  // namespace PlexaRunnerEngine

namespace platform {
class GameObject;
}

namespace Vorta {

class DailyChallengeCollectible;

// The daily card challenge: cards shown on the track in runs of levels new to the player, from
// the fourth on, are collected toward a day's prize, a store item given for free; five claimed
// prizes complete the challenge until its countdown ends. The state lives in the "dc_*"
// preferences: the next challenge time in the invariant general form (one that does not read,
// or lies more than a period ahead, is made again from today), the last claim time in
// "MM/dd/yyyy HH:mm:ss tt" (one that does not read counts as none). A challenge left more than a
// period past its time starts again. Switched off in the configuration it shows no cards and
// offers nothing; without daily prizes in the store nothing is claimed and a warning is logged.
class DailyChallengeManager : public PlexaRunnerEngine::Singleton<DailyChallengeManager> {
    PLATFORM_TYPE(DailyChallengeManager, PlexaRunnerEngine::Singleton<DailyChallengeManager>)

  public:
    static constexpr const char* CURRENT_DAY_PREF = "dc_currentDay";
    static constexpr const char* ITEMS_PREF = "dc_items";
    static constexpr const char* PRIZES_PREF = "dc_prizes";
    static constexpr const char* NEXT_CHALLENGE_PREF = "dc_nextChallenge";
    static constexpr const char* LAST_REWARD_PREF = "dc_last";
    static constexpr const char* LAST_REWARD_FORMAT = "MM/dd/yyyy HH:mm:ss tt";

    // A card recorded, by card id.
    static platform::Event<std::string> OnItemCollected;

    int MinDaysToReward = 1;
    int MinHoursToReward = 0;
    int MinCollectedToReward = 1;
    int DaysToCompleteChallenge = 5;
    int ItemsPerLevel = 5;
    int ItemsSpawnedInLevel = 0;
    int MinLevelToShow = 4;
    // The index of the next prize to claim.
    int CurrentDay = 0;
    // Store item ids of the day prizes, in store order.
    std::vector<std::string> Prizes;
    // When not empty, only these card ids are recorded.
    std::vector<std::string> ValidItems;
    std::vector<std::string> TotalItems;
    std::vector<std::string> CollectedItems;
    std::vector<std::string> CollectedPrizes;
    std::vector<std::string> SpawnedItems;
    // Cards of this run the hero passed by; the next card object shows them again.
    std::vector<std::string> SkippedItems;
    bool IsInitialized = false;
    bool IsDailyChallengeEnable = false;
    bool canClaimReward = false;
    platform::DateTime NextChallenge;
    // What the last daily prize chest gave, for the reward screen.
    std::shared_ptr<PlexaRunnerEngine::StoreItemData> RewardedChestItem;
    // The last store item bought successfully since Init or Reset: the prize just claimed.
    std::shared_ptr<PlexaRunnerEngine::StoreItemData> RewardedItem;

    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents();
    virtual void UnBindEvents();

    // Follows the configuration's switch when it is loaded; reads the saved challenge once (or
    // when forced) and resets one left too long.
    virtual void Init(bool forceInit);
    virtual void LoadLocalData();
    virtual void CheckDailyChallengeAvailable2();
    // Made from today and saved when none is stored.
    virtual platform::DateTime LoadNextChallenge();
    // A next challenge from the end of today, always saved.
    virtual platform::DateTime CalculateNextChallenge();
    // The time of the last claimed prize; now, saved, when none is stored or it does not read.
    virtual platform::DateTime LoadLastRewardTime();
    bool HasLastRewardTime() const;
    bool HasNextChallengeTime() const;
    virtual std::vector<std::string> LoadCollectedItems();
    virtual std::vector<std::string> LoadCollectedPrizes();
    virtual void LoadTotalItems();
    // The day prizes: the store's daily prize items, in store order.
    void LoadStorePrizes();
    virtual void ClearCollectedItems();
    virtual void ClearCollectedPrizes();
    // A whole period has passed since the next challenge time.
    virtual bool IsActive();
    virtual void ItemCollected(platform::GameObject* item);
    virtual void ItemCollected(DailyChallengeCollectible* item);
    virtual void ItemCollected(const std::string& itemId);
    // The challenge is on and the player has reached its first level.
    virtual bool IsRewardAvaialable();
    // The current day has its cards.
    virtual bool IsCompleted();
    // Every prize of the challenge is claimed.
    virtual bool IsCompleted2();
    // The current day's prize is still to be claimed.
    bool IsDayComplete();
    bool CanRewardPrize(const std::string& prizeId) const;
    // Claims the day's prize when the day has its cards; whether it tried.
    virtual bool Reward();
    virtual void StartRewardProcess();
    virtual void SaveReward();
    virtual void SaveCollectedItems();
    // None without day prizes or past the last day.
    virtual std::string GetCurrentPrizeId();
    // The prize the player works toward; the first once all are claimed.
    virtual std::string GetNextPrizeId();
    std::shared_ptr<PlexaRunnerEngine::StoreItemData> GetRewardItemData();
    platform::DateTime GetNextDailyChallenge() const { return NextChallenge; }
    virtual bool IsValid(const std::string& itemId);
    virtual void Reset();
    // The card value a card object shows as it starts; None for no card.
    virtual int SpawnItem();
    virtual void CleanCollectedItems();

    virtual void HandleOnCollectibleCollected(PlexaRunnerEngine::Collectible* collectible);
    virtual void HandleOnGameModeStarted(PlexaRunnerEngine::GameMode* mode);
    virtual void HandleOnStoreLoadFinished(bool success);
    virtual void HandleOnDailyChallengeItemOutOfRange(std::string itemId);
    virtual void HandleOnFinishedBuy(std::string storeItemId, bool success);
    virtual void RaiseOnItemCollected(const std::string& itemId);

  private:
    static std::vector<std::string> LoadList(const char* key);
    static void SaveList(const char* key, const std::vector<std::string>& list);
    // Whether the current level is new to the player and far enough for cards.
    bool IsCardLevel() const;
    // A skipped card first, else a random one of `available` while the run has room; empty for
    // none.
    std::string GetItemToSpawn(const std::vector<std::string>& available);
    void CheckForPrize();
    // A challenge collectible gives the day every card at once.
    void CompleteChallenge();
};

}  // namespace Vorta
