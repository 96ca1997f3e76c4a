#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/StoreData.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

class DataManager;
class PlayerManager;

// The store catalogue and its buying rules, held for the whole application.
class StoreManager : public Singleton<StoreManager> {
    PLATFORM_TYPE(StoreManager, Singleton<StoreManager>)

  public:
    static constexpr std::string_view JSON_SECTION_TAG = "storeitems";

    using ItemList = std::vector<std::shared_ptr<StoreItemData>>;

    static platform::Event<bool> OnStoreLoadFinished;

    // None until loaded, and when the stored text holds no catalogue.
    std::shared_ptr<StoreData> Data;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    platform::Ref<PlexaRunnerEngine::PlayerManager> PlayerManager;

    virtual void Init(bool forceLoad);
    virtual std::shared_ptr<StoreItemData> GetItem(const std::string& itemId);
    // None without items; the catalogue's order.
    virtual std::optional<ItemList> GetAllItems();
    virtual std::optional<ItemList> GetItemsByType(int itemType);
    virtual void BuyItem(const std::shared_ptr<StoreItemData>& item);
    // Takes the price from the balance it is set in; a balance never goes below zero.
    virtual void RemoveCoinsFromTotal(const std::shared_ptr<StoreItemData>& item);
    virtual void ApplyBuyItem(const std::shared_ptr<StoreItemData>& item);
    virtual void RaiseOnStoreLoadFinished(bool success);
    std::shared_ptr<StoreData> LoadAllItems(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
