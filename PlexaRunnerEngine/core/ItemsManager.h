#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/ItemListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;

// The collectible-item catalogue, held for the whole application.
class ItemsManager : public Singleton<ItemsManager> {
    PLATFORM_TYPE(ItemsManager, Singleton<ItemsManager>)

  public:
    static constexpr std::string_view ITEMS_PATH = "Items/";

    std::shared_ptr<ItemListData> CollectibleItemList;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    bool IsInitialized = false;

    virtual void Init(bool forceLoad);
    // Loads the item catalogue.
    virtual std::shared_ptr<ItemListData> LoadAllLevels(bool forceLoad);
    // A copy of the item's template under the playing character, started; nothing for an
    // unknown id or a template that does not load.
    virtual void UseItem(const std::string& itemId);
    // The records with an id, loading the catalogue first when none is; none without one.
    std::optional<std::vector<std::shared_ptr<ItemData>>> GetAllCollectibles();
    std::shared_ptr<ItemData> GetItem(const std::string& id);
};

}  // namespace PlexaRunnerEngine
