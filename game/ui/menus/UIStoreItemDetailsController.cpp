/*
 * Drives the purchase of one item, from showing its price to handing it to the success pop-up.
 * Init picks the item, InitControllers passes it to the tile and FillScreen sets the price and
 * buttons from the player's balance. BuyItem only starts the purchase at the store manager; the
 * result comes back through its OnFinishedBuy event, so the window has to be subscribed for
 * HandleOnFinishedBuy to close it. CanPurchase and the price text share PaidPrice, which keeps the
 * shown price and the checked price the same.
 */
#include "game/ui/menus/UIStoreItemDetailsController.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/flow/MenuSection.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UIStoreItemDetailsController, "Vorta.UIStoreItemDetailsController") {
    using Vorta::UIStoreItemDetailsController;
    type.Field("CoinsController", &UIStoreItemDetailsController::CoinsController);
    type.Field("StoreItem", &UIStoreItemDetailsController::StoreItem);
    type.Field("ButtonBuy", &UIStoreItemDetailsController::ButtonBuy);
    type.Field("ButtonGoToStore", &UIStoreItemDetailsController::ButtonGoToStore);
    type.Field("HomeImage", &UIStoreItemDetailsController::HomeImage);
    type.Field("PriceText", &UIStoreItemDetailsController::PriceText);
    type.Field("ButtonPriceText", &UIStoreItemDetailsController::ButtonPriceText);
    type.Method("BuyItem", &UIStoreItemDetailsController::BuyItem);
    type.Method("OpenStore", &UIStoreItemDetailsController::OpenStore);
}

namespace Vorta {

namespace {

constexpr platform::Color kEnabled{1.f, 1.f, 1.f, 1.f};
constexpr platform::Color kDisabled{0.5f, 0.5f, 0.5f, 1.f};

// Without a game manager this counts as being in the menu.
bool IsRun() {
    VortaGameManager* game = VortaGameManager::Instance();
    return game && game->IsGameplayGameMode();
}

// The price in the currency the item is paid in.
float PaidPrice(const PlexaRunnerEngine::StoreItemData& item) {
    return item.UseHardCoins() ? item.HardPrice : item.Price;
}

}  // namespace

platform::Event<> UIStoreItemDetailsController::OnBuyFinished;
bool UIStoreItemDetailsController::fromDailyChallenge = false;

// The flag is static and keeps its value until the next call, so it must be set before Init reads
// it.
void UIStoreItemDetailsController::PreConfigPopup(bool isFromDailyChallenge) {
    fromDailyChallenge = isFromDailyChallenge;
}

void UIStoreItemDetailsController::Init(bool forceLoad) {
    // A repeated Init without forceLoad keeps the item already chosen. The choice comes before the
    // base Init because InitControllers hands the item to the tile.
    if (!IsInitialized() || forceLoad) {
        if (fromDailyChallenge) {
            auto* challenge = DailyChallengeManager::Instance();
            SelectedItemData = challenge ? challenge->GetRewardItemData() : nullptr;
        } else {
            auto* store = VortaStoreManager::Instance();
            SelectedItemData = store ? store->GetSelectedItemData() : nullptr;
        }
    }
    UIWindowController::Init(forceLoad);
}

void UIStoreItemDetailsController::InitControllers(bool forceLoad) {
    if (CoinsController) CoinsController->Init(forceLoad);
    if (!StoreItem) return;
    // The tile gets its record before its own Init, so that it is filled from this item.
    StoreItem->SetStoreItemData(SelectedItemData);
    StoreItem->Init(forceLoad);
    FillScreen();
}

void UIStoreItemDetailsController::BindEvents() {
    VortaStoreManager::OnFinishedBuy.Subscribe(this,
                                               &UIStoreItemDetailsController::HandleOnFinishedBuy);
}

void UIStoreItemDetailsController::UnBindEvents() {
    VortaStoreManager::OnFinishedBuy.Unsubscribe(
        this, &UIStoreItemDetailsController::HandleOnFinishedBuy);
}

// Compares the balance in the currency the item is paid in. A missing item, player manager or
// player means no purchase. An exact balance is enough: 50 coins pay a price of 50.
bool UIStoreItemDetailsController::CanPurchase() const {
    if (!SelectedItemData) return false;
    auto* players = PlexaRunnerEngine::PlayerManager::Instance();
    const auto* player = players ? players->Player().get() : nullptr;
    if (!player) return false;
    const double balance = SelectedItemData->UseHardCoins() ? player->HardCoins : player->SoftCoins;
    return balance >= PaidPrice(*SelectedItemData);
}

void UIStoreItemDetailsController::FillScreen() {
    SetButtons(CanPurchase());
    if (PriceText)
        PriceText->SetText(
            SelectedItemData ? platform::NumberFormat::Format(PaidPrice(*SelectedItemData)) : "");
}

void UIStoreItemDetailsController::SetButtons(bool canPurchase) {
    if (ButtonBuy) {
        ButtonBuy->SetInteractable(canPurchase);
        if (auto* image = ButtonBuy->GetComponent<platform::Image>())
            image->SetColor(canPurchase ? kEnabled : kDisabled);
    }
    // The way-back button is the counterpart of the buy button: it is shown just when the item
    // cannot be paid for.
    if (ButtonGoToStore) {
        if (HomeImage) HomeImage->gameObject()->SetActive(IsRun());
        ButtonGoToStore->gameObject()->SetActive(!canPurchase);
    }
}

void UIStoreItemDetailsController::BuyItem() {
    // Checked again at the press, because the balance may have changed since FillScreen set the
    // buttons.
    if (CanPurchase()) BuySelectedItem();
}

// Does not look at the balance itself; BuyItem does that before calling it.
void UIStoreItemDetailsController::BuySelectedItem() {
    if (!SelectedItemData) return;
    if (auto* store = VortaStoreManager::Instance()) store->StartBuyProcess(SelectedItemData->Id);
}

// Does nothing outside a run. In a run it restarts the game into the menu's store section with no
// pop-up requested.
void UIStoreItemDetailsController::OpenStore() {
    VortaGameManager* game = VortaGameManager::Instance();
    if (!game || !game->IsGameplayGameMode()) return;
    game->RestartGameWithParameters(static_cast<int>(MenuSection::Store),
                                    static_cast<int>(VortaPopUpType::None));
}

// Without a closing animation the details window is gone before the success pop-up shows, and
// that pop-up must then not dismiss the window that was under it.
void UIStoreItemDetailsController::HandleOnFinishedBuy(std::string /*itemId*/, bool success) {
    // Raised for a refused purchase too, before the early return, so listeners hear of both
    // results. After a refusal the window stays open.
    OnBuyFinished.Raise();
    if (!success) return;
    ClosePopUp(!IsRun());
    // Handed over before the success pop-up is shown, because that pop-up reads the item in its
    // Init and then clears it.
    if (auto* store = VortaStoreManager::Instance())
        store->SetActualStoreItemData(SelectedItemData);
    VortaGameManager* game = VortaGameManager::Instance();
    VortaPopUpManager* popUps = game ? game->PopUpManager() : nullptr;
    if (!popUps) return;
    const bool detailsStillOpen =
        popUps->IsFirstInQueue(static_cast<int>(VortaPopUpType::StoreItemInfo));
    popUps->Show(static_cast<int>(VortaPopUpType::ShopSuccess), detailsStillOpen);
}

}  // namespace Vorta
