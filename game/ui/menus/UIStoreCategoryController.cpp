/*
 * Loads one category's items from the store manager and prepares a tile for each, or initialises
 * the tiles already placed below it. Init fills the item list before the base initialisation,
 * since InitStoreItems works from that list. Tiles get the parent window from the category, so
 * ParentController has to be set before the tiles are initialised.
 */
#include "game/ui/menus/UIStoreCategoryController.h"

#include <string>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

// The item list, the store manager and the parent window are not registered, as they are set at
// run time.
PLATFORM_REGISTER(Vorta::UIStoreCategoryController, "Vorta.UIStoreCategoryController") {
    using Vorta::UIStoreCategoryController;
    type.Field("StoreCategory", &UIStoreCategoryController::StoreCategory);
    type.Field("ItemsContainer", &UIStoreCategoryController::ItemsContainer);
    type.Field("StoreItemTemplate", &UIStoreCategoryController::StoreItemTemplate);
    type.Field("InstantiateElements", &UIStoreCategoryController::InstantiateElements);
}

namespace Vorta {

using PlexaRunnerEngine::StoreItemData;

void UIStoreCategoryController::Init(bool forceLoad) {
    // A repeated call does nothing unless forced, so a refresh after a change must pass true.
    if (IsInitialized() && !forceLoad) return;
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    StoreManager = game ? game->StoreManager() : nullptr;
    LoadStoreItems();
    OrderStoreItems();
    if (InstantiateElements && !StoreItemTemplate)
        platform::Log::Warning("[UIStoreCategoryController] No store item template for category: " +
                               std::to_string(StoreCategory));
    UIBaseController::Init(forceLoad);
}

void UIStoreCategoryController::InitControllers(bool /*forceLoad*/) {
    InitStoreItems();
}

void UIStoreCategoryController::LoadStoreItems() {
    // Cleared before the manager check, so a missing manager or an empty result leaves no old
    // items behind.
    StoreItems.clear();
    if (!StoreManager) return;
    if (auto items = StoreManager->GetItemsByType(StoreCategory)) StoreItems = std::move(*items);
}

void UIStoreCategoryController::InitStoreItems() {
    if (StoreItems.empty()) {
        platform::Log::Info("[UIStoreCategoryController] No items for category: " +
                            std::to_string(StoreCategory));
        return;
    }
    if (!InstantiateElements) {
        // Placed tiles are not matched with StoreItems; each finds its record through its own
        // ItemId.
        for (UIStoreItem* tile : GetComponentsInChildren<UIStoreItem>(true)) InitTile(*tile);
        return;
    }
    ClearStoreItems();
    // An item for which no tile could be built is skipped, and the rest still appear.
    for (const auto& item : StoreItems)
        if (UIStoreItem* tile = InstantiateStoreItem(item)) InitTile(*tile);
}

void UIStoreCategoryController::InitTile(UIStoreItem& tile) {
    // Set before Init and needed later too: the tile opens its details pop-up through this window.
    tile.ParentController = ParentController;
    tile.Init(true);
}

// A built tile selects its own item by id.
UIStoreItem* UIStoreCategoryController::InstantiateStoreItem(
    const std::shared_ptr<StoreItemData>& itemData) {
    if (!itemData || !StoreItemTemplate || !ItemsContainer) return nullptr;
    UIStoreItem* tile =
        platform::Object::Instantiate(StoreItemTemplate.Get(), ItemsContainer.Get(), false);
    if (!tile) return nullptr;
    // Record and id are set before InitTile runs, because the tile looks up a record by id only
    // when it holds none.
    tile->SetStoreItemData(itemData);
    tile->ItemId = itemData->Id;
    tile->transform()->SetAsLastSibling();
    tile->transform()->SetLocalScale(platform::Vector3(1.f));
    return tile;
}

// Builds another tile on every call; it does not search the existing ones.
UIStoreItem* UIStoreCategoryController::FindStoreItem(
    const std::shared_ptr<StoreItemData>& itemData) {
    return InstantiateStoreItem(itemData);
}

// The tiles go at the end of the frame; they are taken out of the container at once, so the
// new tiles are its only children.
void UIStoreCategoryController::ClearStoreItems() {
    platform::RectTransform* container = ItemsContainer.Get();
    if (!container) return;
    while (container->childCount() > 0) {
        platform::GameObject* tile = container->GetChild(0)->gameObject();
        // Detaching is what lowers childCount. Destroy alone takes effect later, so without this
        // line the loop would keep meeting the same first child and never end.
        tile->transform()->SetParent(nullptr, false);
        tile->SetActive(false);
        platform::Object::Destroy(tile);
    }
}

}  // namespace Vorta
