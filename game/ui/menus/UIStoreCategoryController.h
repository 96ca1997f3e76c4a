#pragma once

#include <memory>
#include <vector>

#include "PlexaRunnerEngine/core/StoreManager.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class UIStoreItem;
class UIWindowController;

// One category of the store: the catalogue items of one kind, as tiles placed under it in the
// scene or built from a tile template. Each forced initialisation reloads the items and
// initialises the tiles again; built tiles replace the previous ones and carry their item's
// id. A category without items logs so and shows nothing; without a store manager or a
// template (when it builds its tiles) it shows nothing either.
class UIStoreCategoryController : public UIBaseController {
    PLATFORM_TYPE(UIStoreCategoryController, UIBaseController)

  public:
    // A VortaStoreItemType value.
    int StoreCategory = 0;
    platform::Ref<platform::RectTransform> ItemsContainer;
    platform::Ref<UIStoreItem> StoreItemTemplate;
    // Tiles built from the template (true) or placed under the category (false).
    bool InstantiateElements = false;
    std::vector<std::shared_ptr<PlexaRunnerEngine::StoreItemData>> StoreItems;
    platform::Ref<PlexaRunnerEngine::StoreManager> StoreManager;
    // The store window, set by it.
    platform::Ref<UIWindowController> ParentController;

    void Init(bool forceLoad) override;
    // Initialises the tiles.
    void InitControllers(bool forceLoad) override;
    virtual void ClearStoreItems();
    virtual void LoadStoreItems();
    // The catalogue's order is kept.
    virtual void OrderStoreItems() {}
    virtual void InitStoreItems();
    // A new tile for the item, last under ItemsContainer; none without the item, the template or
    // the container.
    virtual UIStoreItem* InstantiateStoreItem(
        const std::shared_ptr<PlexaRunnerEngine::StoreItemData>& itemData);
    virtual UIStoreItem* FindStoreItem(
        const std::shared_ptr<PlexaRunnerEngine::StoreItemData>& itemData);

  private:
    void InitTile(UIStoreItem& tile);
};

}  // namespace Vorta
