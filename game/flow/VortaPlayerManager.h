#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/flow/VortaPlayerData.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The game's player manager: the alien team under the configuration, spare lives, item
// equipping, the best result per level and the upgrade checks.
class VortaPlayerManager : public PlexaRunnerEngine::PlayerManager {
    PLATFORM_TYPE(VortaPlayerManager, PlexaRunnerEngine::PlayerManager)

  public:
    // Coins a run needs for one extra life.
    static constexpr int COINS_X_LIVES = 120;
    // Where a stored record that no longer reads is kept, beside its own key.
    static constexpr std::string_view BACKUP_PREF_SUFFIX = ".unreadable";

    static platform::Event<> OnTeamChanged;
    static platform::Event<int> OnLivesAdded;
    static platform::Event<int> OnLivesLost;
    static platform::Event<std::string> OnLevelCompleted;

    static VortaPlayerManager* Instance();
    static void RestoreFromPreviousInstance(VortaPlayerManager* manager);

    std::shared_ptr<VortaPlayerData> VortaPlayer() const;
    void SetVortaPlayer(std::shared_ptr<VortaPlayerData> player) { SetPlayer(std::move(player)); }

    void Awake() override;
    void Init(bool forceLoad) override;
    // Items are never created here: the packaged seed lists every entry the game counts.
    void AddCollectibleItem(const std::string& itemId) override;
    void AddBooster(const std::string& boosterId) override;
    // Keeps the better of the two results and counts the play either way.
    void AddCompleteLevel(
        const std::shared_ptr<PlexaRunnerEngine::PlayerLevelData>& level) override;
    // Takes the disabled aliens out and fills the team up to three from the configured list.
    std::optional<std::vector<std::string>> GetTeam() override;
    // An improved early result moves to the end of the list, so the highest level number with a
    // result answers, not the order.
    std::optional<std::string> MaxLevelUnlocked() override;
    void SetTeam(const std::vector<std::string>& team) override;

    virtual int GetIndexOfItemInventory(const std::string& itemId);
    virtual std::shared_ptr<PlexaRunnerEngine::PlayerCollectibleItemData> GetItemInventory(
        const std::string& itemId);
    virtual void SaveCompletedArchievement(const std::string& achievementId);
    virtual bool CheckArchievementCompleted(const std::string& achievementId);
    virtual std::shared_ptr<PlayerShiftcoreData> GetPlayerShiftcoreData();
    // Never below zero.
    virtual void RemovePlayerBooster(const std::string& boosterId);
    // Whether the hero's current state is his death.
    virtual bool IsDied();
    virtual void AddLives(int lives);
    virtual void LoseLives(int lives);
    // Only a player with no lives left gets them.
    virtual void RestoreLives(int lives);
    virtual void EquipItemsToPlayerCharacter(const std::string& characterId,
                                             const std::string& itemId);
    virtual void UnEquipItemsToPlayerCharacter(const std::string& characterId,
                                               const std::string& itemId);
    virtual bool AlienReadyToUpgrade();
    virtual bool CheckAlienReadyToUpgrade(const std::string& alienId);
    // Whether the device has the experience to leave its level and a level above it.
    virtual bool CheckShiftcoreReadyToUpgrade();
    // The playing character's defence (1 without a level record) and what of it its equipped
    // defence item gives (0 for no such item).
    virtual std::vector<float> GetDividedPlayerLives();
    // Creates the entries the player lacks for the catalogue's characters.
    virtual void UpdateCharacterList();
    // The player's stars over the levels of one chapter; levels the catalogue lacks count none.
    int GetStartsFromAdventure(int adventureId);

  private:
    // The player `text` holds; none when it is absent or does not read as a player's record.
    static std::shared_ptr<VortaPlayerData> ReadPlayerRecord(
        const std::optional<std::string>& text);
    // The preference the player record is stored under; empty without its data controller.
    std::string PlayerPrefName();
    // For a stored record that does not read: the previous preferences copy's record, else the
    // packaged seed, else a new record.
    std::shared_ptr<VortaPlayerData> RecoverPlayer();
    // The packaged seed, or a new record when there is none.
    std::shared_ptr<VortaPlayerData> StartFromSeed();
    // Keeps a stored text that does not read under the backup key.
    void KeepUnreadableRecord();
    // Gives `delta` free copies to every inventory entry of that item.
    void ChangeFreeCopies(const std::string& itemId, int delta);
};

}  // namespace Vorta
