/*
 * Runs a challenge in which collected cards earn a prize for each day. Init reads the switch and
 * restores the saved progress and due time, starting over when that time is long past. In a level,
 * SpawnItem picks the next card and ItemCollected records it; once enough are held, Reward claims
 * the prize and moves CurrentDay on. Lists, day and due time live both in memory and in the
 * preferences, so a change to one needs the matching change to the other.
 */
#include "game/progression/DailyChallengeManager.h"

#include <algorithm>
#include <sstream>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/track/Collectible.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaStoreItemType.h"
#include "game/flow/VortaStoreManager.h"
#include "game/track/DailyChallengeCollectible.h"
#include "game/track/DailyChallengeCollectibleType.h"
#include "game/track/VortaCollectibleType.h"
#include "game/track/VortaLevelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Clock.h"

PLATFORM_REGISTER(Vorta::DailyChallengeManager, "Vorta.DailyChallengeManager") {
    using Vorta::DailyChallengeManager;
    type.Field("MinDaysToReward", &DailyChallengeManager::MinDaysToReward);
    type.Field("MinHoursToReward", &DailyChallengeManager::MinHoursToReward);
    type.Field("MinCollectedToReward", &DailyChallengeManager::MinCollectedToReward);
    type.Field("DaysToCompleteChallenge", &DailyChallengeManager::DaysToCompleteChallenge);
    type.Field("ItemsPerLevel", &DailyChallengeManager::ItemsPerLevel);
    type.Field("MinLevelToShow", &DailyChallengeManager::MinLevelToShow);
    type.Field("ValidItems", &DailyChallengeManager::ValidItems);
}

namespace Vorta {

using platform::Prefs;

platform::Event<std::string> DailyChallengeManager::OnItemCollected;

namespace {

// Also the end of the card types: LoadTotalItems names the values from 0 up to this one, so None
// has to come after the real cards.
constexpr int kNoCard = static_cast<int>(DailyChallengeCollectibleType::None);

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Without a level manager both levels compared in IsCardLevel come out as 0, so no card is laid.
int LevelNumber(const std::string& levelId) {
    VortaLevelManager* levels = VortaLevelManager::Instance();
    return levels ? levels->GetLevelIdNumber(levelId) : 0;
}

// The number of the player's last recorded level; 0 without one.
int LastRecordedLevel() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    const auto last = players ? players->MaxLevelUnlocked() : std::nullopt;
    return last ? LevelNumber(*last) : 0;
}

}  // namespace

void DailyChallengeManager::Init(bool forceInit) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    // Read at each call, before the early returns, so a configuration loaded late still takes
    // effect. Until one is loaded the switch keeps its value.
    if (config && config->AppConfig)
        IsDailyChallengeEnable = config->AppConfig->DailyChallengeEnabled();
    if (!IsDailyChallengeEnable) return;
    // Makes an unforced call cheap and harmless to progress, which SpawnItem relies on when it
    // calls Init for each card.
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
    // The due time must be set before the check, which measures from it. The lists are loaded by
    // then, so a reset empties them together with their stored copies.
    NextChallenge = LoadNextChallenge();
    CheckDailyChallengeAvailable2();
    RewardedItem = nullptr;
}

// The subscriptions stay for the life of the process: the manager is enabled before any Init
// reads the switch.
void DailyChallengeManager::BindEvents() {
    VortaStoreManager::OnFinishedBuy.Subscribe(this, &DailyChallengeManager::HandleOnFinishedBuy);
    PlexaRunnerEngine::ScoreManager::OnCollectibleCollected.Subscribe(
        this, &DailyChallengeManager::HandleOnCollectibleCollected);
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Subscribe(
        this, &DailyChallengeManager::HandleOnGameModeStarted);
    PlexaRunnerEngine::StoreManager::OnStoreLoadFinished.Subscribe(
        this, &DailyChallengeManager::HandleOnStoreLoadFinished);
    DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Subscribe(
        this, &DailyChallengeManager::HandleOnDailyChallengeItemOutOfRange);
}

void DailyChallengeManager::UnBindEvents() {
    VortaStoreManager::OnFinishedBuy.Unsubscribe(this, &DailyChallengeManager::HandleOnFinishedBuy);
    PlexaRunnerEngine::ScoreManager::OnCollectibleCollected.Unsubscribe(
        this, &DailyChallengeManager::HandleOnCollectibleCollected);
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Unsubscribe(
        this, &DailyChallengeManager::HandleOnGameModeStarted);
    PlexaRunnerEngine::StoreManager::OnStoreLoadFinished.Unsubscribe(
        this, &DailyChallengeManager::HandleOnStoreLoadFinished);
    DailyChallengeCollectible::OnDailyChallengeItemOutOfRange.Unsubscribe(
        this, &DailyChallengeManager::HandleOnDailyChallengeItemOutOfRange);
}

void DailyChallengeManager::LoadLocalData() {
    CollectedItems = LoadCollectedItems();
    CollectedPrizes = LoadCollectedPrizes();
}

void DailyChallengeManager::CheckDailyChallengeAvailable2() {
    const platform::TimeSpan elapsed = platform::Clock::Now() - NextChallenge;
    if (elapsed.Ticks() < 0) return;
    // Past the due time the round still has MinDaysToReward days. With 1 day and a due time of
    // Monday 00:00, Monday 18:00 (0.75 days) keeps the progress and Tuesday 06:00 (1.25 days)
    // clears it.
    if (elapsed.TotalDays() > MinDaysToReward) Reset();
}

// A stored time further ahead than one period was saved under a wrong clock; kept, it would
// leave the challenge never due again.
platform::DateTime DailyChallengeManager::LoadNextChallenge() {
    const platform::DateTime now = platform::Clock::Now();
    const std::string stored = Prefs::GetString(NEXT_CHALLENGE_PREF);
    if (!stored.empty())
        if (auto parsed = platform::DateTime::TryParse(stored)) {
            // The limit counts from now, but a new time counts from midnight, so a time saved
            // below passes on later loads while the clock runs forward. With 1 day and 0 hours on
            // Monday at 10:00, the limit is Tuesday 10:00 and a new time is Tuesday 00:00.
            if (parsed->Ticks() <= now.AddDays(MinDaysToReward).AddHours(MinHoursToReward).Ticks())
                return *parsed;
            platform::Log::Warning(
                "[DailyChallengeManager] The next challenge \"" + stored +
                "\" lies more than one period ahead; it starts again from today");
        }
    // Reached when the stored time is missing, unreadable or too far ahead. Saving it at once
    // keeps the due time fixed instead of moving with each load.
    const platform::DateTime next = now.Date().AddDays(MinDaysToReward).AddHours(MinHoursToReward);
    Prefs::SetString(NEXT_CHALLENGE_PREF, next.ToString());
    return next;
}

platform::DateTime DailyChallengeManager::CalculateNextChallenge() {
    const platform::DateTime endOfToday =
        platform::Clock::Now().Date().AddHours(23).AddMinutes(59).AddSeconds(59);
    const platform::DateTime next = endOfToday.AddDays(MinDaysToReward).AddHours(MinHoursToReward);
    Prefs::SetString(NEXT_CHALLENGE_PREF, next.ToString());
    return next;
}

platform::DateTime DailyChallengeManager::LoadLastRewardTime() {
    // A missing or unreadable time is replaced by now and saved. HasLastRewardTime is true from
    // then on, so ask it first to tell whether a time was stored before.
    if (auto last = platform::DateTime::TryParseExact(Prefs::GetString(LAST_REWARD_PREF),
                                                      LAST_REWARD_FORMAT))
        return *last;
    const platform::DateTime now = platform::Clock::Now();
    Prefs::SetString(LAST_REWARD_PREF, now.ToString(LAST_REWARD_FORMAT));
    return now;
}

bool DailyChallengeManager::HasLastRewardTime() const {
    return !Prefs::GetString(LAST_REWARD_PREF).empty();
}

bool DailyChallengeManager::HasNextChallengeTime() const {
    return !Prefs::GetString(NEXT_CHALLENGE_PREF).empty();
}

std::vector<std::string> DailyChallengeManager::LoadCollectedItems() {
    return LoadList(ITEMS_PREF);
}

std::vector<std::string> DailyChallengeManager::LoadCollectedPrizes() {
    return LoadList(PRIZES_PREF);
}

void DailyChallengeManager::LoadTotalItems() {
    TotalItems.clear();
    for (int type = 0; type < kNoCard; ++type)
        TotalItems.push_back(DailyChallengeCollectibleTypeName(type));
}

// The store's order is the prize order: CurrentDay 0 gets the first id. Without a store or such
// items the list stays empty, and GetCurrentPrizeId tries again.
void DailyChallengeManager::LoadStorePrizes() {
    Prizes.clear();
    VortaStoreManager* store = VortaStoreManager::Instance();
    const auto items =
        store ? store->GetItemsByType(static_cast<int>(VortaStoreItemType::CollectibleDailyPrize))
              : std::nullopt;
    if (!items) return;
    for (const auto& item : *items) Prizes.push_back(item->Id);
}

void DailyChallengeManager::ClearCollectedItems() {
    CollectedItems.clear();
    // The stored list goes with the one in memory, or the next forced Init would bring the old
    // cards back.
    Prefs::DeleteKey(ITEMS_PREF);
}

void DailyChallengeManager::ClearCollectedPrizes() {
    CollectedPrizes.clear();
    Prefs::DeleteKey(PRIZES_PREF);
}

bool DailyChallengeManager::IsActive() {
    const platform::TimeSpan elapsed = platform::Clock::Now() - NextChallenge;
    return elapsed.TotalHours() >= MinHoursToReward + 24.0 * MinDaysToReward;
}

void DailyChallengeManager::ItemCollected(platform::GameObject* item) {
    if (!item) return;
    if (auto* card = item->GetComponentInChildren<DailyChallengeCollectible>()) ItemCollected(card);
}

void DailyChallengeManager::ItemCollected(DailyChallengeCollectible* item) {
    if (item) ItemCollected(item->GetId());
}

void DailyChallengeManager::ItemCollected(const std::string& itemId) {
    if (!IsValid(itemId)) return;
    // Added first and stripped of repeats after, so a card collected twice counts once and keeps
    // its first place.
    CollectedItems.push_back(itemId);
    CleanCollectedItems();
    SaveCollectedItems();
    // Listeners find the card already saved, but the prize check comes after them: on the card
    // that completes the set, canClaimReward may still be false. A repeated card raises the event
    // too.
    RaiseOnItemCollected(itemId);
    CheckForPrize();
}

bool DailyChallengeManager::IsRewardAvaialable() {
    return IsDailyChallengeEnable && LastRecordedLevel() >= MinLevelToShow;
}

bool DailyChallengeManager::IsCompleted() {
    return static_cast<int>(CollectedItems.size()) >= MinCollectedToReward;
}

// IsCompleted counts the cards held for the current prize, this one the prizes claimed in the
// whole round. SpawnItem stops laying cards when either holds.
bool DailyChallengeManager::IsCompleted2() {
    return static_cast<int>(CollectedPrizes.size()) >= DaysToCompleteChallenge;
}

// True while the prize of CurrentDay exists and is unclaimed; the number of cards plays no part.
bool DailyChallengeManager::IsDayComplete() {
    const std::string prize = GetCurrentPrizeId();
    return !prize.empty() && CanRewardPrize(prize);
}

bool DailyChallengeManager::CanRewardPrize(const std::string& prizeId) const {
    return !Contains(CollectedPrizes, prizeId);
}

// True means that the claim was started. StartRewardProcess may still find no prize to give and
// then only logs.
bool DailyChallengeManager::Reward() {
    if (!IsDailyChallengeEnable || !IsCompleted()) return false;
    StartRewardProcess();
    return true;
}

void DailyChallengeManager::StartRewardProcess() {
    const std::string prize = GetCurrentPrizeId();
    // Leaves before anything is bought or cleared, so the collected cards stay.
    if (prize.empty() || !CanRewardPrize(prize)) {
        platform::Log::Warning("[DailyChallengeManager] Unable to get the prize id");
        return;
    }
    if (VortaStoreManager* store = VortaStoreManager::Instance()) store->BuyItem(prize, true);
    CollectedPrizes.push_back(prize);
    SaveReward();
    CheckDailyChallengeAvailable2();
    ++CurrentDay;
    ClearCollectedItems();
    // The last prize of the round: with DaysToCompleteChallenge at 7, the day goes from 6 to 7 and
    // back to 0. CollectedPrizes is not cleared here, so IsCompleted2 can hold back new cards
    // until a reset. The day is stored after this, already wrapped.
    if (CurrentDay > DaysToCompleteChallenge - 1) {
        NextChallenge = LoadNextChallenge();
        CurrentDay = 0;
    }
    Prefs::SetInt(CURRENT_DAY_PREF, CurrentDay);
    canClaimReward = false;
}

void DailyChallengeManager::SaveReward() {
    Prefs::SetString(LAST_REWARD_PREF, platform::Clock::Now().ToString(LAST_REWARD_FORMAT));
    SaveList(PRIZES_PREF, CollectedPrizes);
}

void DailyChallengeManager::SaveCollectedItems() {
    SaveList(ITEMS_PREF, CollectedItems);
}

std::string DailyChallengeManager::GetCurrentPrizeId() {
    if (Prizes.empty()) LoadStorePrizes();
    // Callers take an empty id as no prize. With 5 prizes, days 0 to 4 have one and day 5 has
    // none.
    if (CurrentDay < 0 || CurrentDay >= static_cast<int>(Prizes.size())) return {};
    return Prizes[static_cast<size_t>(CurrentDay)];
}

// Only a query: with every prize claimed the challenge waits for its countdown, so the first
// prize is shown and nothing is cleared.
std::string DailyChallengeManager::GetNextPrizeId() {
    // Unlike GetCurrentPrizeId, this does not load the prizes: it stays empty until something else
    // has. With 7 prizes, 2 claimed give the third and 7 claimed give the first again.
    if (Prizes.empty()) return {};
    const size_t index = CollectedPrizes.size();
    return Prizes[index < Prizes.size() ? index : 0];
}

std::shared_ptr<PlexaRunnerEngine::StoreItemData> DailyChallengeManager::GetRewardItemData() {
    VortaStoreManager* store = VortaStoreManager::Instance();
    const std::string prize = GetNextPrizeId();
    return store && !prize.empty() ? store->GetItem(prize) : nullptr;
}

bool DailyChallengeManager::IsValid(const std::string& itemId) {
    if (itemId.empty()) return false;
    // An empty ValidItems is no restriction: every id that is not empty then passes.
    return ValidItems.empty() || Contains(ValidItems, itemId);
}

void DailyChallengeManager::Reset() {
    RewardedItem = nullptr;
    CurrentDay = 0;
    Prefs::SetInt(CURRENT_DAY_PREF, 0);
    // Must be emptied before LoadNextChallenge. A past time is within its limit, so the old one
    // would be returned and the next check would reset the progress again.
    Prefs::SetString(NEXT_CHALLENGE_PREF, "");
    NextChallenge = LoadNextChallenge();
    ClearCollectedItems();
    ClearCollectedPrizes();
}

int DailyChallengeManager::SpawnItem() {
    // Covers a level that starts before any other Init; once initialised, the call only refreshes
    // the switch.
    Init(false);
    if (!IsCardLevel() || ItemsSpawnedInLevel >= ItemsPerLevel) return kNoCard;
    if (IsCompleted() || IsCompleted2()) return kNoCard;
    std::vector<std::string> available;
    for (const std::string& id : TotalItems)
        if (!Contains(CollectedItems, id) && !Contains(SpawnedItems, id)) available.push_back(id);
    // Also the way out when the switch was off from the start: Init then returned before filling
    // TotalItems.
    if (available.empty()) return kNoCard;
    const std::string pick = GetItemToSpawn(available);
    if (pick.empty()) return kNoCard;
    SpawnedItems.push_back(pick);
    // Counted apart from SpawnedItems, which shrinks when a card is missed. With ItemsPerLevel at
    // 3, laying A and B, missing A and laying it again uses up all 3.
    ++ItemsSpawnedInLevel;
    return DailyChallengeCollectibleTypeValue(pick);
}

void DailyChallengeManager::CleanCollectedItems() {
    std::vector<std::string> unique;
    for (const std::string& id : CollectedItems)
        if (!Contains(unique, id)) unique.push_back(id);
    CollectedItems = std::move(unique);
}

void DailyChallengeManager::HandleOnCollectibleCollected(
    PlexaRunnerEngine::Collectible* collectible) {
    if (collectible &&
        collectible->CollectibleType == static_cast<int>(VortaCollectibleType::Challenge))
        CompleteChallenge();
}

void DailyChallengeManager::HandleOnGameModeStarted(PlexaRunnerEngine::GameMode* mode) {
    if (!mode || mode->GameModeType != static_cast<int>(VortaGameModeType::Gameplay)) return;
    // Cards laid in the last run but not collected become available again; those collected stay
    // excluded through CollectedItems.
    SpawnedItems.clear();
    SkippedItems.clear();
    ItemsSpawnedInLevel = 0;
}

void DailyChallengeManager::HandleOnStoreLoadFinished(bool /*success*/) {
    LoadStorePrizes();
}

void DailyChallengeManager::HandleOnDailyChallengeItemOutOfRange(std::string itemId) {
    if (Contains(SkippedItems, itemId) || Contains(CollectedItems, itemId)) return;
    // Queues the missed card so that GetItemToSpawn offers it first, and takes it out of
    // SpawnedItems, which would otherwise bar it. Repeated reports of a waiting card are ignored
    // above.
    SkippedItems.push_back(itemId);
    std::erase(SpawnedItems, itemId);
}

void DailyChallengeManager::HandleOnFinishedBuy(std::string storeItemId, bool success) {
    if (!success || storeItemId.empty()) return;
    if (VortaStoreManager* store = VortaStoreManager::Instance())
        RewardedItem = store->GetItem(storeItemId);
}

void DailyChallengeManager::RaiseOnItemCollected(const std::string& itemId) {
    if (OnItemCollected.HasListeners()) OnItemCollected.Raise(itemId);
}

std::vector<std::string> DailyChallengeManager::LoadList(const char* key) {
    std::vector<std::string> list;
    std::istringstream stored(Prefs::GetString(key));
    // The comma separates, so an id cannot contain one. A missing key gives an empty list, and
    // "a,b" gives two entries.
    for (std::string id; std::getline(stored, id, ',');) list.push_back(id);
    return list;
}

// Empty entries after the first are left out, as the reader would read them back.
void DailyChallengeManager::SaveList(const char* key, const std::vector<std::string>& list) {
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        // The list "a", "", "b" is stored as "a,b".
        if (i > 0 && list[i].empty()) continue;
        if (i > 0) joined += ',';
        joined += list[i];
    }
    Prefs::SetString(key, joined);
}

bool DailyChallengeManager::IsCardLevel() const {
    VortaGameManager* game = VortaGameManager::Instance();
    const int level = game ? LevelNumber(game->GetCurrentLevelId()) : 0;
    // Cards lie only beyond the last recorded level: with 12 recorded and MinLevelToShow at 5,
    // level 13 gets them and a replay of 12 does not.
    return level > LastRecordedLevel() && level >= MinLevelToShow;
}

std::string DailyChallengeManager::GetItemToSpawn(const std::vector<std::string>& available) {
    if (!SkippedItems.empty()) {
        std::string skipped = SkippedItems.front();
        // Leaves the queue as it is offered; if missed again, the out of range event puts it back.
        SkippedItems.erase(SkippedItems.begin());
        return skipped;
    }
    if (static_cast<int>(SpawnedItems.size()) >= ItemsPerLevel) return {};
    // Needs a list that is not empty, which SpawnItem checks, and an integer Range that leaves out
    // its upper bound.
    return available[static_cast<size_t>(
        platform::Random::Range(0, static_cast<int>(available.size())))];
}

void DailyChallengeManager::CheckForPrize() {
    // Only ever sets the flag. Init and a finished claim clear it.
    if (IsCompleted()) canClaimReward = true;
}

void DailyChallengeManager::CompleteChallenge() {
    // Grants the full set of cards at once, without raising OnItemCollected for them. The set is
    // the one Init filled.
    CollectedItems = TotalItems;
    SaveCollectedItems();
    CheckForPrize();
}

}  // namespace Vorta
