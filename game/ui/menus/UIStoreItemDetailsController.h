#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UICoinsController;
class UIStoreItem;

// The item-details pop-up: the selected store item (or the daily challenge's prize) as a
// tile, its price and a buy button enabled only when the player can pay it, in hard coins
// for an item priced only in them and in coins otherwise. A finished purchase closes it —
// clearing the pop-up queue in the menu, keeping it during a run — and shows the buy-success
// pop-up once. During a run the way-back button leaves for the menu's store. Without an item
// the buy button does nothing and no price is shown.
class UIStoreItemDetailsController : public UIWindowController {
    PLATFORM_TYPE(UIStoreItemDetailsController, UIWindowController)

  public:
    using Item = std::shared_ptr<PlexaRunnerEngine::StoreItemData>;

    // A purchase made from this window has finished, bought or refused.
    static platform::Event<> OnBuyFinished;
    // Show the daily challenge's prize instead of the selected item.
    static bool fromDailyChallenge;

    platform::Ref<UICoinsController> CoinsController;
    platform::Ref<UIStoreItem> StoreItem;
    Item SelectedItemData;
    platform::Ref<platform::Button> ButtonBuy;
    platform::Ref<platform::Button> ButtonGoToStore;
    // Shown on the way-back button during a run.
    platform::Ref<platform::Image> HomeImage;
    platform::Ref<platform::Text> PriceText;
    platform::Ref<platform::Text> ButtonPriceText;

    static void PreConfigPopup(bool isFromDailyChallenge);

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void BuyItem();
    virtual void SetButtons(bool canPurchase);
    void FillScreen();
    void BuySelectedItem();
    void OpenStore();

  private:
    bool CanPurchase() const;
    void HandleOnFinishedBuy(std::string itemId, bool success);
};

}  // namespace Vorta
