#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/progression/ChestListData.h"
#include "game/progression/LevelChestListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class DataManager;
}

namespace Vorta {

// Opens chests: draws one store item from a chest by weight, swaps a collectible item the
// player already holds in full for a draw from "Chest_ALT", keeps the rewards the post-run
// screens show and grants them through the store.
class ChestManager : public PlexaRunnerEngine::Singleton<ChestManager> {
    PLATFORM_TYPE(ChestManager, PlexaRunnerEngine::Singleton<ChestManager>)

  public:
    using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

    // The copies of a collectible item at which the player holds it in full.
    static constexpr int MAX_NUMBER_OF_COLLECTIBLEOBJECT = 3;
    static constexpr const char* ALTERNATIVE_CHEST_ID = "Chest_ALT";

    struct ChestRewardData {
        std::string ChestId;
        std::vector<Item> Items;
        // The post-run window grants the rewards at each of its showings: an entry gives its
        // items once.
        bool Granted = false;
    };

    // None before the first load, or when the packaged text is not a catalogue.
    std::shared_ptr<ChestListData> ChestsData;
    // None before the first load, or when the packaged text is not a table.
    std::shared_ptr<LevelChestListData> LevelChestsData;
    // The chests opened and not yet cleared, in opening order.
    std::optional<std::vector<ChestRewardData>> RewardList;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;

    // Loads the catalogue (again when forced); rewards already opened stay.
    virtual void Init(bool forceLoad);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    // The manager listens to nothing.
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual std::shared_ptr<ChestListData> LoadAllChests(bool forceLoad);
    virtual void LoadChestsData(bool forceLoad);
    // None for an empty or unknown id, or without a catalogue.
    virtual std::shared_ptr<ChestData> GetChestData(const std::string& chestId);
    // None for an empty or unknown level id, or without a table.
    virtual std::shared_ptr<LevelChestData> GetLevelChestsData(const std::string& levelChestsId);
    // Grants every reward not granted yet; the list keeps them for the reward screens.
    virtual void AddChestItems();
    // Draws the chest's reward into the list; grants nothing.
    virtual void OpenChest(const std::string& chestId);
    // Draws the chest's reward, grants it at once and hands it to the daily challenge.
    virtual void OpenDailyChallengeChest(const std::string& chestId);
    virtual void CleanRewardList();
    // The store item of one weighted draw from the chest; none without the chest, entries or
    // the drawn id in the store.
    virtual Item GetRewardItemFromChestId(const std::string& chestId);
    // Sorts the entries by weight, lightest first, and returns the index drawn from them.
    int GetItemByProbability(ChestData& chest);
    // A draw from "Chest_ALT" in place of a collectible item the player holds in full.
    Item GetAlternativeChestItem(const Item& storeItemData);

  private:
    // The stored text of a data kind; empty without its controller.
    std::string ControllerText(VortaDataControllerType type) const;
    // The reward recorded for the chest; none when nothing could be drawn.
    Item OpenAndRecord(const std::string& chestId);
};

}  // namespace Vorta
