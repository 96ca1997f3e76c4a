/*
 * Reads, changes and stores the player's record. Init gets the record's text through the data
 * manager and parses it; the getters hand out its entries, and the public methods that add or
 * remove edit it in memory before SavePlayer writes it whole. Lists in the record may be absent,
 * which the helpers at the top turn into an empty list, a null entry or a new list. Without a
 * record, changes to it are dropped. The last played level is kept apart, in the preferences.
 */
#include "PlexaRunnerEngine/core/PlayerManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerManager, "PlexaRunnerEngine.PlayerManager") {}

namespace PlexaRunnerEngine {
namespace {

// The vector is a copy but its entries are shared: adding to it leaves the record as it was, while
// editing an entry changes the record.
template <class T>
std::vector<std::shared_ptr<T>> ListOrEmpty(const PlayerData::List<T>& list) {
    return list ? *list : std::vector<std::shared_ptr<T>>{};
}

// Null entries are passed over before match is called. The result is the record's own entry, not a
// copy.
template <class T, class Match>
std::shared_ptr<T> FirstOf(const PlayerData::List<T>& list, Match match) {
    if (!list) return nullptr;
    auto found = std::find_if(list->begin(), list->end(),
                              [&](const auto& entry) { return entry && match(*entry); });
    return found == list->end() ? nullptr : *found;
}

// Called before a write, so that the first item, booster or level has a list to go into.
template <class T>
std::vector<std::shared_ptr<T>>& EnsureList(PlayerData::List<T>& list) {
    if (!list) list.emplace();
    return *list;
}

}  // namespace

PlayerController* PlayerManager::PlayerController() {
    if (!playerController)
        playerController =
            platform::World::Current().FindObjectOfType<PlexaRunnerEngine::PlayerController>();
    return playerController.Get();
}

void PlayerManager::SetPlayerController(PlexaRunnerEngine::PlayerController* controller) {
    playerController = controller;
}

DataManager* PlayerManager::DataManager() {
    if (!dataManager)
        if (GameManager* game = GameManager::Instance()) dataManager = game->DataManager();
    return dataManager.Get();
}

// None means there was nowhere to read from; a controller that has no text still gives a value.
std::optional<std::string> PlayerManager::StoredPlayerText() {
    PlexaRunnerEngine::DataManager* data = DataManager();
    if (!data) return std::nullopt;
    data->Init(false);
    DataController* controller = data->GetDataController(DataControllerType::Player);
    if (!controller) return std::nullopt;
    return controller->Data().value_or("");
}

void PlayerManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    player_ = LoadPlayerData<PlayerData>(forceLoad);
    // The record is in place before the hero's Init, so a call back to this manager from there
    // sees the new one.
    if (auto* controller = PlayerController()) controller->Init(false);
    if (player_)
        IsInitialized = true;
    else
        Debug::Log("[PlayerManager] Unable to initialize Player data");
}

void PlayerManager::SavePlayer() {
    PlexaRunnerEngine::DataManager* data = DataManager();
    // Does nothing without a record, so SetTeam can call it unchecked.
    if (!player_ || !data) return;
    data->SaveNewDataByController(DataControllerType::Player, player_.get());
}

PlayerManager::List<PlayerAchievementData> PlayerManager::GetPlayerAchievements() {
    return player_ ? ListOrEmpty(player_->Achievements) : List<PlayerAchievementData>{};
}

PlayerManager::List<PlayerBoosterData> PlayerManager::GetPlayerBoosters() {
    return player_ ? ListOrEmpty(player_->Boosters) : List<PlayerBoosterData>{};
}

std::shared_ptr<PlayerBoosterData> PlayerManager::GetPlayerBooster(const std::string& boosterId) {
    if (boosterId.empty() || !player_) return nullptr;
    return FirstOf(player_->Boosters, [&](const auto& entry) { return entry.Id == boosterId; });
}

PlayerManager::List<PlayerCharacterLevelData> PlayerManager::GetPlayerCharacters() {
    return player_ ? ListOrEmpty(player_->Characters) : List<PlayerCharacterLevelData>{};
}

std::shared_ptr<PlayerCharacterLevelData> PlayerManager::FindPlayerCharacter(
    const std::string& characterId) {
    if (characterId.empty() || !player_) return nullptr;
    return FirstOf(player_->Characters,
                   [&](const auto& entry) { return entry.CharacterId == characterId; });
}

// A read that may write: an unknown id is looked up at level 0 of the character catalogue and,
// when found, added and saved at once. An id the catalogue lacks gives null and leaves the record
// alone.
std::shared_ptr<PlayerCharacterLevelData> PlayerManager::GetPlayerCharacter(
    const std::string& characterId) {
    if (auto known = FindPlayerCharacter(characterId)) return known;
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::CharacterManager* characters = game ? game->CharacterManager() : nullptr;
    if (!characters) return nullptr;
    std::shared_ptr<CharacterLevelData> firstLevel = characters->GetLevelData(0, characterId);
    if (!firstLevel) return nullptr;
    PlayerManager* players = Instance();
    return players ? players->AddPlayerCharacter(firstLevel) : nullptr;
}

// A new entry starts with one point of experience, as the catalogue's first level expects.
std::shared_ptr<PlayerCharacterLevelData> PlayerManager::AddPlayerCharacter(
    const std::shared_ptr<CharacterLevelData>& levelRecord) {
    // The list must exist already; unlike items, boosters and levels, a character does not create
    // it. Duplicates are not looked for here, as GetPlayerCharacter has searched before it calls.
    if (!player_ || !levelRecord || levelRecord->CharacterId.empty() || !player_->Characters)
        return nullptr;
    auto entry = std::make_shared<PlayerCharacterLevelData>();
    entry->CharacterId = levelRecord->CharacterId;
    entry->Level = levelRecord->Level;
    entry->Exp = 1.f;
    player_->Characters->push_back(entry);
    SavePlayer();
    return entry;
}

PlayerManager::List<PlayerCollectibleItemData> PlayerManager::GetPlayerInventory() {
    return player_ ? ListOrEmpty(player_->Inventory) : List<PlayerCollectibleItemData>{};
}

PlayerManager::List<PlayerLevelData> PlayerManager::GetPlayerLevels() {
    return player_ ? ListOrEmpty(player_->Levels) : List<PlayerLevelData>{};
}

std::shared_ptr<PlayerLevelData> PlayerManager::GetLevelPlayerData(const std::string& levelId) {
    if (levelId.empty() || !player_) return nullptr;
    return FirstOf(player_->Levels, [&](const auto& entry) { return entry.Id == levelId; });
}

// Each call appends a fresh entry, so an item collected twice is listed twice. An id the catalogue
// lacks adds nothing, but the record is still saved.
void PlayerManager::AddCollectibleItem(const std::string& itemId) {
    if (!player_) return;
    auto& inventory = EnsureList(player_->Inventory);
    GameManager* game = GameManager::Instance();
    if (auto* items = game ? game->ItemsManager() : nullptr) {
        for (const auto& item : items->GetAllCollectibles().value_or(List<ItemData>{})) {
            if (item->Id != itemId) continue;
            auto entry = std::make_shared<PlayerCollectibleItemData>();
            entry->GameItemId = item->Id;
            entry->MaxUsages = item->MaxUsages;
            inventory.push_back(entry);
        }
    }
    SavePlayer();
}

// Needs a record, which AddBooster has checked. The first call for an id makes an entry with
// Amount 1, a second raises the same entry to 2; saving is left to the caller.
std::shared_ptr<PlayerBoosterData> PlayerManager::IncrementBooster(const std::string& boosterId) {
    auto entry = GetPlayerBooster(boosterId);
    if (entry) {
        ++entry->Amount;
        return entry;
    }
    entry = std::make_shared<PlayerBoosterData>();
    entry->Id = boosterId;
    entry->Amount = 1;
    EnsureList(player_->Boosters).push_back(entry);
    return entry;
}

void PlayerManager::AddBooster(const std::string& boosterId) {
    if (!player_) return;
    GameManager* game = GameManager::Instance();
    auto* boosters = game ? game->BoosterManager() : nullptr;
    if (!boosters || !boosters->GetBooster(boosterId)) return;
    IncrementBooster(boosterId);
    SavePlayer();
}

void PlayerManager::AddCoins(float coins) {
    if (!player_) return;
    player_->SoftCoins += coins;
    SavePlayer();
}

void PlayerManager::RemoveCoins(float coins) {
    if (!player_) return;
    // A balance of 30 less 50 would be -20 and is stored as 0. The shortfall is not reported, so a
    // price has to be compared with the balance beforehand.
    player_->SoftCoins = std::max(0.0, player_->SoftCoins - coins);
    SavePlayer();
}

void PlayerManager::AddHardCoins(float amount) {
    if (!player_) return;
    player_->HardCoins += amount;
    SavePlayer();
}

void PlayerManager::RemoveHardCoins(float amount) {
    if (!player_) return;
    player_->HardCoins = std::max(0.0, player_->HardCoins - amount);
    SavePlayer();
}

// Keeps the better result for an id. With 2 stars stored, a new result of 3 replaces it, while one
// of 2 or 1 is discarded and the stored one keeps its place.
void PlayerManager::AddCompleteLevel(const std::shared_ptr<PlayerLevelData>& level) {
    if (!level || !player_) return;
    auto& levels = EnsureList(player_->Levels);
    // The caller may pass an entry it took from the record and edited; the change is already in
    // the list, so only the save remains.
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) {
        SavePlayer();
        return;
    }
    if (auto stored = GetLevelPlayerData(level->Id)) {
        if (stored->Stars >= level->Stars) {
            SavePlayer();
            return;
        }
        levels.erase(std::find(levels.begin(), levels.end(), stored));
    }
    // A replaced result moves to the end, which MaxLevelUnlocked reads: improving A in the list A,
    // B gives B, A and the answer A.
    levels.push_back(level);
    SavePlayer();
}

int PlayerManager::GetPlayerLives() {
    PlexaRunnerEngine::PlayerController* hero = PlayerController();
    return hero ? hero->Data.Lives : 0;
}

std::optional<std::vector<std::string>> PlayerManager::GetTeam() {
    if (!player_) return std::nullopt;
    return player_->Team;
}

void PlayerManager::SetTeam(const std::vector<std::string>& team) {
    if (player_) player_->Team = team;
    SavePlayer();
}

int PlayerManager::StartsCollectedOnLevel(const std::string& levelId) {
    if (!player_ || !player_->Levels) return 0;
    int stars = 0;
    // The last match wins: two entries of one id with 1 and then 3 stars give 3, where
    // GetLevelPlayerData would return the first.
    for (const auto& entry : *player_->Levels)
        if (entry && entry->Id == levelId) stars = entry->Stars;
    return stars;
}

std::optional<std::string> PlayerManager::MaxLevelUnlocked() {
    if (!player_ || !player_->Levels || player_->Levels->empty() || !player_->Levels->back())
        return std::nullopt;
    return player_->Levels->back()->Id;
}

void PlayerManager::SetLastPlayedLevel(const std::string& levelId) {
    // An empty id is ignored and the earlier one stays; ClearLastPlayedLevel is the way to remove
    // it.
    if (levelId.empty()) return;
    platform::Prefs::SetString(std::string(PREF_LAST_PLAYED_LEVEL), levelId);
}

std::string PlayerManager::GetLastPlayedLevel() {
    return platform::Prefs::GetString(std::string(PREF_LAST_PLAYED_LEVEL), "");
}

void PlayerManager::ClearLastPlayedLevel() {
    platform::Prefs::DeleteKey(std::string(PREF_LAST_PLAYED_LEVEL));
}

}  // namespace PlexaRunnerEngine
