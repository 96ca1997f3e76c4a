#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class CharacterLevelData;
class DataManager;
class PlayerController;

// Owns the player record for the whole application: answers every question about it and
// saves it whole after every change.
class PlayerManager : public Singleton<PlayerManager> {
    PLATFORM_TYPE(PlayerManager, Singleton<PlayerManager>)

  public:
    static constexpr std::string_view JSON_SECTION_TAG = "player_data";
    static constexpr std::string_view PREF_LAST_PLAYED_LEVEL = "pref_last_played_level";

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    bool IsInitialized = false;

    const std::shared_ptr<PlayerData>& Player() const { return player_; }
    void SetPlayer(std::shared_ptr<PlayerData> player) { player_ = std::move(player); }

    // The cached hero controller; until one is cached, the scene is searched on every read.
    PlexaRunnerEngine::PlayerController* PlayerController();
    void SetPlayerController(PlexaRunnerEngine::PlayerController* controller);

    virtual void Init(bool forceLoad);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    // Stores the whole record as data kind 4 at once.
    virtual void SavePlayer();

    // The record's own lists; a new empty one, not stored, when there is none.
    virtual List<PlayerAchievementData> GetPlayerAchievements();
    virtual List<PlayerBoosterData> GetPlayerBoosters();
    virtual std::shared_ptr<PlayerBoosterData> GetPlayerBooster(const std::string& boosterId);
    virtual List<PlayerCharacterLevelData> GetPlayerCharacters();
    // The entry, created from the character catalogue's first level when the record lacks it.
    virtual std::shared_ptr<PlayerCharacterLevelData> GetPlayerCharacter(
        const std::string& characterId);
    virtual std::shared_ptr<PlayerCharacterLevelData> AddPlayerCharacter(
        const std::shared_ptr<CharacterLevelData>& levelRecord);
    virtual List<PlayerCollectibleItemData> GetPlayerInventory();
    virtual List<PlayerLevelData> GetPlayerLevels();
    virtual std::shared_ptr<PlayerLevelData> GetLevelPlayerData(const std::string& levelId);
    virtual void AddCollectibleItem(const std::string& itemId);
    virtual void AddBooster(const std::string& boosterId);
    virtual void AddCoins(float coins);
    // Balances never go below 0.
    virtual void RemoveCoins(float coins);
    virtual void AddHardCoins(float amount);
    virtual void RemoveHardCoins(float amount);
    virtual void AddCompleteLevel(const std::shared_ptr<PlayerLevelData>& level);
    // The lives the hero has left in this run, not the record's spare lives; 0 without a hero.
    virtual int GetPlayerLives();
    // A copy of the record's team; none without a record.
    virtual std::optional<std::vector<std::string>> GetTeam();
    virtual void SetTeam(const std::vector<std::string>& team);
    virtual int StartsCollectedOnLevel(const std::string& levelId);
    // The id of the last level result added or improved; none without one.
    virtual std::optional<std::string> MaxLevelUnlocked();
    virtual void SetLastPlayedLevel(const std::string& levelId);
    virtual std::string GetLastPlayedLevel();
    virtual void ClearLastPlayedLevel();

    // The stored text of data kind 4 read as a T; none without a data manager or a record.
    template <class T>
    std::shared_ptr<T> LoadPlayerData(bool forceLoad);
    template <class T>
    static std::shared_ptr<T> ParseJsonData(const std::string& json, bool returnDefaultObject);

  protected:
    PlexaRunnerEngine::DataManager* DataManager();
    // The stored text of data kind 4; none without a data manager or its controller.
    std::optional<std::string> StoredPlayerText();
    // The entry already in the record; none, and nothing created, when there is none.
    std::shared_ptr<PlayerCharacterLevelData> FindPlayerCharacter(const std::string& characterId);
    std::shared_ptr<PlayerBoosterData> IncrementBooster(const std::string& boosterId);

  private:
    std::shared_ptr<PlayerData> player_;
    platform::Ref<PlexaRunnerEngine::PlayerController> playerController;
    platform::Ref<PlexaRunnerEngine::DataManager> dataManager;
};

template <class T>
std::shared_ptr<T> PlayerManager::LoadPlayerData(bool /*forceLoad*/) {
    std::optional<std::string> text = StoredPlayerText();
    if (!text) return nullptr;
    return ParseJsonData<T>(*text, false);
}

template <class T>
std::shared_ptr<T> PlayerManager::ParseJsonData(const std::string& json, bool returnDefaultObject) {
    if (json.empty()) return returnDefaultObject ? std::make_shared<T>() : nullptr;
    return std::dynamic_pointer_cast<T>(T().Deserialize(json));
}

}  // namespace PlexaRunnerEngine
