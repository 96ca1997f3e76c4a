#pragma once

#include <memory>
#include <set>
#include <string>

#include "PlexaRunnerEngine/core/StoreManager.h"
#include "platform/loop/Event.h"

namespace Vorta {

class VortaPlayerManager;

// The game's store: purchases that are refused when the balance does not cover them, the
// events the screens listen to, free purchases and the daily prizes.
class VortaStoreManager : public PlexaRunnerEngine::StoreManager {
    PLATFORM_TYPE(VortaStoreManager, PlexaRunnerEngine::StoreManager)

  public:
    using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

    // The item id and whether the purchase went through.
    static platform::Event<std::string, bool> OnFinishedBuy;
    // The soft coins one purchase took.
    static platform::Event<float> OnCoinsSpent;

    std::string ItemSelected;
    bool IsItemSelectedFree = false;
    Item actualItemData;
    bool storeInitialized = false;

    static VortaStoreManager* Instance();
    static void RestoreFromPreviousInstance(VortaStoreManager* manager);

    // Loads once; every later call only answers that the catalogue is ready.
    void Init(bool forceLoad) override;
    void BuyItem(const Item& item) override;
    void RemoveCoinsFromTotal(const Item& item) override;
    // Grants the item, and whatever it contains, without a price; an item reached again through
    // its own content is granted once.
    void ApplyBuyItem(const Item& item) override;

    // A free purchase buys a copy without prices, so the catalogue stays as it is.
    virtual void BuyItem(const std::string& itemId, bool forFree);
    virtual void SelectItem(const std::string& storeItemId, bool forFree);
    virtual void ClearSelectedItem();
    virtual Item GetSelectedItemData();
    // True when the item was bought.
    virtual bool StartBuyProcess(const std::string& itemId);
    // Pays an improvement in hard coins; false, and nothing paid, when they do not cover it.
    virtual bool BuyImprovement(float experienceAmount);
    virtual void SetActualStoreItemData(const Item& item) { actualItemData = item; }
    virtual Item GetActualStoreItemData() { return actualItemData; }

  private:
    // The whole purchase; false when refused.
    bool Purchase(const Item& item);
    bool CanAfford(const PlexaRunnerEngine::StoreItemData& item);
    void Apply(const Item& item, std::set<std::string>& granted);
    void ApplyContent(const PlexaRunnerEngine::StoreItemData& item, std::set<std::string>& granted);
    VortaPlayerManager* Players();

    // The ids granted by the grant in progress; none between grants.
    std::set<std::string>* granting_ = nullptr;
};

}  // namespace Vorta
