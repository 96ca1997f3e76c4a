/*
 * Sells store items for the player's coins and hands out what they hold. The buying calls meet in
 * Purchase, which checks the balance, takes the price, grants the item and reports the result.
 * Granting is recursive, since chests, packs and daily prizes lead to further items, and one set
 * of granted ids is shared through the whole purchase so that it always comes to an end.
 */
#include "game/flow/VortaStoreManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreItemType.h"
#include "game/progression/ChestManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::VortaStoreManager, "Vorta.VortaStoreManager") {}

namespace Vorta {

using PlexaRunnerEngine::StoreItemData;

platform::Event<std::string, bool> VortaStoreManager::OnFinishedBuy;
platform::Event<float> VortaStoreManager::OnCoinsSpent;

VortaStoreManager* VortaStoreManager::Instance() {
    return TakeOver<VortaStoreManager>();
}

void VortaStoreManager::RestoreFromPreviousInstance(VortaStoreManager* manager) {
    if (!manager) return;
    // Data is carried over from the instance being retired, so its contents stay available in the
    // manager that replaces it.
    RetirePreviousInstances(manager,
                            [manager](StoreManager& previous) { manager->Data = previous.Data; });
}

VortaPlayerManager* VortaStoreManager::Players() {
    return VortaPlayerManager::Instance();
}

void VortaStoreManager::Init(bool forceLoad) {
    // A later call loads nothing, even with forceLoad, but still raises the event: the splash mode
    // moves on only when it hears it.
    if (storeInitialized) {
        RaiseOnStoreLoadFinished(true);
        return;
    }
    storeInitialized = true;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    PlayerManager = Players();
    LoadAllItems(forceLoad);
    RaiseOnStoreLoadFinished(true);
}

// One balance is compared, hard or soft, as the item asks. A balance equal to the price is enough,
// and without a player record nothing can be bought, not even a free item.
bool VortaStoreManager::CanAfford(const StoreItemData& item) {
    VortaPlayerManager* players = Players();
    if (!players || !players->Player()) return false;
    const PlexaRunnerEngine::PlayerData& player = *players->Player();
    if (item.UseHardCoins()) return player.HardCoins >= item.HardPrice;
    return player.SoftCoins >= item.Price;
}

bool VortaStoreManager::Purchase(const Item& item) {
    // A null item has no id to report, so it fails without an event, unlike a lack of coins.
    if (!item) return false;
    if (!CanAfford(*item)) {
        PlexaRunnerEngine::Debug::Log("[VortaStoreManager] Not enough coins to buy " + item->Id);
        OnFinishedBuy.Raise(item->Id, false);
        return false;
    }
    // Counts soft coins only: an item for 300 soft coins reports 300, one for hard coins reports
    // 0, and a negative price is not reported as spending.
    const float coinsTaken = item->UseHardCoins() ? 0.f : std::max(0.f, item->Price);
    // The price is taken and saved before the grant, and the finished event comes after both, so
    // its listeners see the coins gone and the item applied.
    RemoveCoinsFromTotal(item);
    OnCoinsSpent.Raise(coinsTaken);
    ApplyBuyItem(item);
    OnFinishedBuy.Raise(item->Id, true);
    return true;
}

void VortaStoreManager::BuyItem(const Item& item) {
    Purchase(item);
}

void VortaStoreManager::BuyItem(const std::string& itemId, bool forFree) {
    Item item = GetItem(itemId);
    if (!item) return;
    if (forFree) {
        // Rebuilt from its serialized form to get a separate copy, so the zero prices stay off the
        // catalogue's entry. The rest is an ordinary purchase with its events and saves.
        item = StoreItemData().Deserialize(item->Serialize());
        item->Price = 0.f;
        item->HardPrice = 0.f;
    }
    Purchase(item);
}

bool VortaStoreManager::StartBuyProcess(const std::string& itemId) {
    return Purchase(GetItem(itemId));
}

void VortaStoreManager::RemoveCoinsFromTotal(const Item& item) {
    StoreManager::RemoveCoinsFromTotal(item);
    if (VortaPlayerManager* players = Players()) players->SavePlayer();
}

// A grant that reaches back here (a prize chest's draw) shares the outer grant's record.
void VortaStoreManager::ApplyBuyItem(const Item& item) {
    if (granting_) {
        Apply(item, *granting_);
        return;
    }
    std::set<std::string> granted;
    // Points at a local set, so it must be null again before this method returns. The next
    // purchase then starts with an empty record and can grant the same item again.
    granting_ = &granted;
    Apply(item, granted);
    granting_ = nullptr;
}

void VortaStoreManager::Apply(const Item& item, std::set<std::string>& granted) {
    if (!item) {
        platform::Log::Warning("[VortaStoreManager] You are trying to buy a null item.");
        return;
    }
    // An id is granted once per purchase. This ends packs that contain themselves, and a pack
    // listing A, B, A gives A once.
    if (!granted.insert(item->Id).second) return;
    VortaPlayerManager* players = Players();
    if (!players) return;
    const std::shared_ptr<PlexaRunnerEngine::PlayerData>& player = players->Player();
    switch (static_cast<VortaStoreItemType>(item->Type)) {
        case VortaStoreItemType::SoftCoins:
            if (player) player->SoftCoins += item->Amount;
            break;
        case VortaStoreItemType::HardCoins:
            if (player) player->HardCoins += item->Amount;
            break;
        case VortaStoreItemType::Lives:
            if (player) player->Lives += static_cast<float>(item->Amount);
            break;
        case VortaStoreItemType::Chest:
        case VortaStoreItemType::Pack:
            ApplyContent(*item, granted);
            break;
        case VortaStoreItemType::Booster:
            // AddBooster takes no count, so an Amount of 3 means three calls, and zero or less
            // adds none.
            for (int i = 0; i < item->Amount; ++i)
                players->AddBooster(item->GameItemId.value_or(""));
            break;
        case VortaStoreItemType::CollectibleItem:
            // Amount plays no part here: one grant makes one call.
            players->AddCollectibleItem(item->GameItemId.value_or(""));
            break;
        case VortaStoreItemType::Skin:
            item->Owned = true;
            break;
        // The description works as data here: text containing lowercase "chest" goes to the chest
        // manager, anything else is looked up as the id of another store item.
        case VortaStoreItemType::CollectibleDailyPrize:
            // A prize chest grants its draw through here.
            if (item->Description.find("chest") != std::string::npos) {
                if (ChestManager* chests = ChestManager::Instance())
                    chests->OpenDailyChallengeChest(item->Description);
            } else if (auto prize = GetItem(item->Description)) {
                Apply(prize, granted);
            }
            break;
    }
    // Nested grants save as well, so a pack of three plain items saves four times, the last time
    // for the pack itself.
    players->SavePlayer();
}

// A chest grants one of its content ids at random, a pack all of them; ids the catalogue does
// not hold are skipped.
void VortaStoreManager::ApplyContent(const StoreItemData& item, std::set<std::string>& granted) {
    const std::vector<std::string> content = item.Content.value_or(std::vector<std::string>{});
    // Also keeps the draw below from being asked for an index into an empty list.
    if (content.empty()) return;
    if (static_cast<VortaStoreItemType>(item.Type) == VortaStoreItemType::Chest) {
        // The size is passed as the upper bound, so the draw relies on Range leaving that value
        // out: three ids give index 0, 1 or 2.
        const std::string& drawn =
            content[platform::Random::Range(0, static_cast<int>(content.size()))];
        // An id the catalogue lacks arrives in Apply as null and ends with its warning; no second
        // draw is made.
        Apply(GetItem(drawn), granted);
        return;
    }
    for (const std::string& id : content)
        if (auto part = GetItem(id)) Apply(part, granted);
}

// Only remembers the choice. The purchase path here does not read the free flag, so whoever buys
// the selected item has to pass it on to BuyItem.
void VortaStoreManager::SelectItem(const std::string& storeItemId, bool forFree) {
    ItemSelected = storeItemId;
    IsItemSelectedFree = forFree;
}

void VortaStoreManager::ClearSelectedItem() {
    ItemSelected.clear();
    IsItemSelectedFree = false;
}

VortaStoreManager::Item VortaStoreManager::GetSelectedItemData() {
    // Looked up by id on each call, so the answer follows the current catalogue rather than the
    // one at the time of selection.
    return GetItem(ItemSelected);
}

// Takes the amount from the hard coins and nothing else: the caller applies the improvement when
// this returns true. A balance equal to the amount is enough, and neither store event is raised.
bool VortaStoreManager::BuyImprovement(float experienceAmount) {
    VortaPlayerManager* players = Players();
    if (!players || !players->Player() || players->Player()->HardCoins < experienceAmount)
        return false;
    players->RemoveHardCoins(experienceAmount);
    return true;
}

}  // namespace Vorta
