#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "platform/text/DateTime.h"

namespace Vorta {

// The daily card challenge: cards collected on the track over the days toward daily prizes.
class DailyChallengeManager : public PlexaRunnerEngine::Singleton<DailyChallengeManager> {
    PLATFORM_TYPE(DailyChallengeManager, PlexaRunnerEngine::Singleton<DailyChallengeManager>)

  public:
    static constexpr const char* CURRENT_DAY_PREF = "dc_currentDay";
    static constexpr const char* ITEMS_PREF = "dc_items";
    static constexpr const char* PRIZES_PREF = "dc_prizes";
    static constexpr const char* NEXT_CHALLENGE_PREF = "dc_nextChallenge";

    int MinDaysToReward = 1;
    int MinHoursToReward = 0;
    int ItemsSpawnedInLevel = 0;
    int CurrentDay = 0;
    std::vector<std::string> TotalItems;
    std::vector<std::string> CollectedItems;
    std::vector<std::string> CollectedPrizes;
    std::vector<std::string> SpawnedItems;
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
    virtual void LoadTotalItems();
    virtual void Reset();
    virtual void HandleOnFinishedBuy(std::string storeItemId, bool success);

  private:
    static std::vector<std::string> LoadList(const char* key);
};

}  // namespace Vorta
