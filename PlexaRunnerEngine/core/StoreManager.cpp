/*
 * Loads the store catalogue from the text of the store's data controller, answers queries about it
 * and carries out purchases. A purchase first takes the price from the player and then grants the
 * item, both through PlayerManager. Init looks up the managers these steps need; without them a
 * load gives an empty catalogue and a purchase changes nothing.
 */
#include "PlexaRunnerEngine/core/StoreManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/StoreItemType.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(PlexaRunnerEngine::StoreManager, "PlexaRunnerEngine.StoreManager") {}

namespace PlexaRunnerEngine {

platform::Event<bool> StoreManager::OnStoreLoadFinished;

void StoreManager::Init(bool forceLoad) {
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    PlayerManager = game ? game->PlayerManager() : nullptr;
    // Has to follow the lookups above, because loading reads through DataManager.
    LoadAllItems(forceLoad);
    RaiseOnStoreLoadFinished(true);
}

std::shared_ptr<StoreData> StoreManager::LoadAllItems(bool forceLoad) {
    if (Data && !forceLoad) return Data;
    // The empty catalogue is set before the early return, so a missing manager still leaves a
    // catalogue to query. A forced load replaces the old one, and item pointers taken from it no
    // longer belong to the current catalogue.
    Data = std::make_shared<StoreData>();
    if (!DataManager) return Data;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Store);
    // A missing controller and missing data both become empty text, which is not parsed and leaves
    // the catalogue empty.
    const std::string text = controller ? controller->Data().value_or("") : std::string();
    if (!text.empty()) Data = StoreData().Deserialize(text);
    return Data;
}

std::shared_ptr<StoreItemData> StoreManager::GetItem(const std::string& itemId) {
    if (itemId.empty() || !Data) return nullptr;
    return Data->StoreItems.Find(itemId);
}

std::optional<StoreManager::ItemList> StoreManager::GetAllItems() {
    if (!Data) LoadAllItems(true);
    if (!Data || Data->StoreItems.empty()) return std::nullopt;
    ItemList items;
    for (const auto& entry : Data->StoreItems) items.push_back(entry.second);
    return items;
}

// Gives no value when the catalogue is empty, but an empty list when it has items and none match.
// The filter works on the list GetAllItems built, so the catalogue keeps its items.
std::optional<StoreManager::ItemList> StoreManager::GetItemsByType(int itemType) {
    std::optional<ItemList> items = GetAllItems();
    if (items)
        std::erase_if(*items, [itemType](const auto& item) { return item->Type != itemType; });
    return items;
}

void StoreManager::BuyItem(const std::shared_ptr<StoreItemData>& item) {
    if (!item) return;
    RemoveCoinsFromTotal(item);
    // Only BuyItem charges. Whatever a pack or chest contains is granted through ApplyBuyItem and
    // costs nothing extra.
    ApplyBuyItem(item);
}

void StoreManager::RemoveCoinsFromTotal(const std::shared_ptr<StoreItemData>& item) {
    if (!item || !PlayerManager) return;
    // An item is paid in one currency only; a soft price of zero or less takes nothing.
    if (item->UseHardCoins())
        PlayerManager->RemoveHardCoins(item->HardPrice);
    else if (item->Price > 0.f)
        PlayerManager->RemoveCoins(item->Price);
}

// Calls itself for the contents of chests and packs, so these may hold further chests or packs.
// The null check also covers a chest whose picked id is not in the catalogue.
void StoreManager::ApplyBuyItem(const std::shared_ptr<StoreItemData>& item) {
    if (!item || !PlayerManager) return;
    const std::shared_ptr<PlayerData>& player = PlayerManager->Player();
    const std::vector<std::string> content = item->Content.value_or(std::vector<std::string>{});
    switch (static_cast<StoreItemType>(item->Type)) {
        case StoreItemType::SoftCoins:
            if (player) player->SoftCoins += item->Amount;
            break;
        case StoreItemType::HardCoins:
            if (player) player->HardCoins += item->Amount;
            break;
        case StoreItemType::Lives:
            if (player) player->Lives += static_cast<float>(item->Amount);
            break;
        case StoreItemType::Chest:
            // A chest grants one entry picked at random, and nothing if it has no contents.
            if (!content.empty())
                ApplyBuyItem(
                    GetItem(content[platform::Random::Range(0, static_cast<int>(content.size()))]));
            break;
        case StoreItemType::Pack:
            // A pack grants every id the catalogue knows: with three ids and one unknown, the
            // other two are still granted.
            for (const std::string& id : content)
                if (auto granted = GetItem(id)) ApplyBuyItem(granted);
            break;
        case StoreItemType::Booster:
            PlayerManager->AddBooster(item->GameItemId.value_or(""));
            break;
        case StoreItemType::CollectibleItem:
            PlayerManager->AddCollectibleItem(item->GameItemId.value_or(""));
            break;
        case StoreItemType::Skin:
            // Sets the flag on the shared item itself, so everyone holding this item sees it as
            // owned.
            item->Owned = true;
            break;
    }
}

void StoreManager::RaiseOnStoreLoadFinished(bool success) {
    if (OnStoreLoadFinished.HasListeners()) OnStoreLoadFinished.Raise(success);
}

}  // namespace PlexaRunnerEngine
