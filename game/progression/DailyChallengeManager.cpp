#include "game/progression/DailyChallengeManager.h"

#include <sstream>

#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaStoreManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Clock.h"

PLATFORM_REGISTER(Vorta::DailyChallengeManager, "Vorta.DailyChallengeManager") {
    using Vorta::DailyChallengeManager;
    type.Field("MinDaysToReward", &DailyChallengeManager::MinDaysToReward);
    type.Field("MinHoursToReward", &DailyChallengeManager::MinHoursToReward);
}

namespace Vorta {

using platform::Prefs;

void DailyChallengeManager::Init(bool forceInit) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (config && config->AppConfig)
        IsDailyChallengeEnable = config->AppConfig->DailyChallengeEnabled();
    if (!IsDailyChallengeEnable) return;
    if (IsInitialized && !forceInit) return;
    canClaimReward = false;
    IsInitialized = true;
    CurrentDay = Prefs::GetInt(CURRENT_DAY_PREF, 0);
    CollectedItems.clear();
    CollectedPrizes.clear();
    SpawnedItems.clear();
    SkippedItems.clear();
    ItemsSpawnedInLevel = 0;
    LoadTotalItems();
    LoadLocalData();
    NextChallenge = LoadNextChallenge();
    CheckDailyChallengeAvailable2();
    RewardedItem = nullptr;
}

void DailyChallengeManager::BindEvents() {
    VortaStoreManager::OnFinishedBuy.Subscribe(this, &DailyChallengeManager::HandleOnFinishedBuy);
}

void DailyChallengeManager::UnBindEvents() {
    VortaStoreManager::OnFinishedBuy.Unsubscribe(this, &DailyChallengeManager::HandleOnFinishedBuy);
}

void DailyChallengeManager::LoadLocalData() {
    CollectedItems = LoadList(ITEMS_PREF);
    CollectedPrizes = LoadList(PRIZES_PREF);
}

void DailyChallengeManager::CheckDailyChallengeAvailable2() {
    const platform::TimeSpan elapsed = platform::Clock::Now() - NextChallenge;
    if (elapsed.Ticks() < 0) return;
    if (elapsed.TotalDays() > MinDaysToReward) Reset();
}

// A stored time further ahead than one period was saved under a wrong clock; kept, it would
// leave the challenge never due again.
platform::DateTime DailyChallengeManager::LoadNextChallenge() {
    const platform::DateTime now = platform::Clock::Now();
    const std::string stored = Prefs::GetString(NEXT_CHALLENGE_PREF);
    if (!stored.empty())
        if (auto parsed = platform::DateTime::TryParse(stored)) {
            if (parsed->Ticks() <= now.AddDays(MinDaysToReward).AddHours(MinHoursToReward).Ticks())
                return *parsed;
            platform::Log::Warning(
                "[DailyChallengeManager] The next challenge \"" + stored +
                "\" lies more than one period ahead; it starts again from today");
        }
    const platform::DateTime next = now.Date().AddDays(MinDaysToReward).AddHours(MinHoursToReward);
    Prefs::SetString(NEXT_CHALLENGE_PREF, next.ToString());
    return next;
}

void DailyChallengeManager::LoadTotalItems() {
    TotalItems = {"TokkaBlue", "TokkaGreen", "TokkaOrange", "TokkaPurple", "TokkaRed"};
}

void DailyChallengeManager::Reset() {
    RewardedItem = nullptr;
    CurrentDay = 0;
    Prefs::SetInt(CURRENT_DAY_PREF, 0);
    Prefs::SetString(NEXT_CHALLENGE_PREF, "");
    NextChallenge = LoadNextChallenge();
    CollectedItems.clear();
    Prefs::DeleteKey(ITEMS_PREF);
    CollectedPrizes.clear();
    Prefs::DeleteKey(PRIZES_PREF);
}

void DailyChallengeManager::HandleOnFinishedBuy(std::string storeItemId, bool success) {
    if (!success || storeItemId.empty()) return;
    if (VortaStoreManager* store = VortaStoreManager::Instance())
        RewardedItem = store->GetItem(storeItemId);
}

std::vector<std::string> DailyChallengeManager::LoadList(const char* key) {
    std::vector<std::string> list;
    std::istringstream stored(Prefs::GetString(key));
    for (std::string id; std::getline(stored, id, ',');) list.push_back(id);
    return list;
}

}  // namespace Vorta
