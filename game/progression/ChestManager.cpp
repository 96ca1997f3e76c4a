/*
 * Draws chest rewards and hands them to the store. Init loads the two tables through the data
 * manager; opening a chest then draws one entry by weight, may swap it for an alternative and
 * appends it to RewardList. A post-run reward waits there for AddChestItems, while a daily prize
 * is granted within its own opening. The Granted flags keep an entry from being given twice, until
 * CleanRewardList empties the list.
 */
#include "game/progression/ChestManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "game/flow/VortaStoreItemType.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::ChestManager, "Vorta.ChestManager") {}

namespace Vorta {

using PlexaRunnerEngine::GameManager;

void ChestManager::Init(bool forceLoad) {
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    LoadAllChests(forceLoad);
    if (!RewardList) RewardList.emplace();
}

std::shared_ptr<ChestListData> ChestManager::LoadAllChests(bool forceLoad) {
    // An empty catalogue counts as loaded, so an unforced call returns it without reading again.
    // One that failed to read is none and is tried again.
    if (ChestsData && !forceLoad) return ChestsData;
    LoadChestsData(forceLoad);
    return ChestsData;
}

void ChestManager::LoadChestsData(bool /*forceLoad*/) {
    // Both start empty rather than none, so without a data manager or text the lookups find
    // nothing but the load still counts as done.
    ChestsData = std::make_shared<ChestListData>();
    LevelChestsData = std::make_shared<LevelChestListData>();
    if (!DataManager) return;
    DataManager->Init(false);
    const std::string chests = ControllerText(VortaDataControllerType::Chests);
    if (!chests.empty()) ChestsData = ChestListData().Deserialize(chests);
    const std::string levelChests = ControllerText(VortaDataControllerType::LevelChests);
    if (!levelChests.empty()) LevelChestsData = LevelChestListData().Deserialize(levelChests);
}

std::string ChestManager::ControllerText(VortaDataControllerType type) const {
    // Needs DataManager set: LoadChestsData checks it before calling.
    auto* controller = DataManager->GetDataController(type);
    return controller ? controller->Data().value_or("") : std::string();
}

std::shared_ptr<ChestData> ChestManager::GetChestData(const std::string& chestId) {
    if (chestId.empty() || !ChestsData) return nullptr;
    return ChestsData->Chests.Find(chestId);
}

std::shared_ptr<LevelChestData> ChestManager::GetLevelChestsData(const std::string& levelChestsId) {
    if (levelChestsId.empty() || !LevelChestsData) return nullptr;
    return LevelChestsData->LevelChests.Find(levelChestsId);
}

void ChestManager::AddChestItems() {
    VortaStoreManager* store = VortaStoreManager::Instance();
    if (!RewardList || !store) return;
    // By index: a granted daily prize chest appends its own entry, born granted.
    for (size_t i = 0; i < RewardList->size(); ++i) {
        if ((*RewardList)[i].Granted) continue;
        (*RewardList)[i].Granted = true;
        // Granting an item can append to RewardList and move its entries in memory. So the flag is
        // set first and the items are copied, leaving no reference into the list during the loop.
        const std::vector<Item> items = (*RewardList)[i].Items;
        for (const Item& item : items) store->ApplyBuyItem(item);
    }
}

void ChestManager::OpenChest(const std::string& chestId) {
    OpenAndRecord(chestId);
}

// A daily prize can come before any post-run screen has loaded the catalogue.
void ChestManager::OpenDailyChallengeChest(const std::string& chestId) {
    if (!ChestsData) Init(false);
    const Item item = OpenAndRecord(chestId);
    if (!item) return;
    // The last entry is the one just recorded. It is marked before the store is called, so an
    // AddChestItems running later does not grant it again.
    RewardList->back().Granted = true;
    if (VortaStoreManager* store = VortaStoreManager::Instance()) store->ApplyBuyItem(item);
    if (DailyChallengeManager* daily = DailyChallengeManager::Instance())
        daily->RewardedChestItem = item;
}

ChestManager::Item ChestManager::OpenAndRecord(const std::string& chestId) {
    if (!GetChestData(chestId)) return nullptr;
    Item item = GetRewardItemFromChestId(chestId);
    if (!item) return nullptr;
    if (item->Type == static_cast<int>(VortaStoreItemType::CollectibleItem))
        item = GetAlternativeChestItem(item);
    if (!RewardList) RewardList.emplace();
    RewardList->push_back({chestId, {item}});
    return item;
}

void ChestManager::CleanRewardList() {
    if (RewardList) RewardList->clear();
}

ChestManager::Item ChestManager::GetRewardItemFromChestId(const std::string& chestId) {
    const auto chest = GetChestData(chestId);
    if (!chest || !chest->ChestElements || chest->ChestElements->empty()) return nullptr;
    // The draw sorts the chest's entries in place, so the index fits only the order they have
    // after this call.
    const int index = GetItemByProbability(*chest);
    VortaStoreManager* store = VortaStoreManager::Instance();
    return store ? store->GetItem((*chest->ChestElements)[index]->ElementId) : nullptr;
}

// A weight-0 entry is drawn only when it comes first and the draw is exactly 0.
int ChestManager::GetItemByProbability(ChestData& chest) {
    if (!chest.ChestElements) return 0;
    auto& elements = *chest.ChestElements;
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a->Probability < b->Probability; });
    // Summed after the sort, in the same order as the running total below, so that total ends at
    // the same value. Weights 0.5, 0.2 and 0.3 become 0.2, 0.3 and 0.5; a draw of 0.4 passes over
    // 0.2 and stops at 0.5, index 1.
    float sum = 0.f;
    for (const auto& element : elements) sum += element->Probability;
    const float drawn = platform::Random::Range(0.f, sum);
    float total = 0.f;
    for (size_t i = 0; i < elements.size(); ++i) {
        total += elements[i]->Probability;
        if (total >= drawn) return static_cast<int>(i);
    }
    return 0;
}

// The player's entry of a store item is the entry of the item it grants. The replacement is
// not checked again, and without "Chest_ALT" the first draw stands.
ChestManager::Item ChestManager::GetAlternativeChestItem(const Item& storeItemData) {
    GameManager* game = GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    if (!players || !storeItemData) return storeItemData;
    const std::string granted = storeItemData->GameItemId.value_or(storeItemData->Id);
    Item result = storeItemData;
    for (const auto& entry : players->GetPlayerInventory()) {
        // Only a full holding leads to a new draw: at 3 copies the item is replaced, at 2 it
        // stays.
        if (!entry || entry->Id != granted || entry->MaxUsages < MAX_NUMBER_OF_COLLECTIBLEOBJECT)
            continue;
        if (Item alternative = GetRewardItemFromChestId(ALTERNATIVE_CHEST_ID)) result = alternative;
    }
    return result;
}

}  // namespace Vorta
