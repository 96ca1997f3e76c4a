/*
 * Keeps a booster tile in step with the player record and the store, and turns its tap into either
 * a selection toggle or a trip to the item details. ConfigBooster settles IsAvailable from the
 * owned amount and SetActive branches on that flag, so a tap acts on what the last refresh found.
 * Refreshes come from initialisation, from enabling and from finished purchases. IsSelected is the
 * result the owning window reads when it spends the boosters.
 */
#include "game/ui/hud/UIHUDBoosterComponent.h"

#include <cmath>

#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDBoostersController.h"
#include "game/ui/hud/UITutorialBooster.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDBoosterComponent, "Vorta.UIHUDBoosterComponent") {
    using Vorta::UIHUDBoosterComponent;
    type.Field("DESCRIPTION_KEY", &UIHUDBoosterComponent::DESCRIPTION_KEY);
    type.Field("BoosterId", &UIHUDBoosterComponent::BoosterId);
    type.Field("SelectedEffect", &UIHUDBoosterComponent::SelectedEffect);
    type.Field("PrizeContainer", &UIHUDBoosterComponent::PrizeContainer);
    type.Field("AmountContent", &UIHUDBoosterComponent::AmountContent);
    type.Field("Amount", &UIHUDBoosterComponent::Amount);
    type.Field("Prize", &UIHUDBoosterComponent::Prize);
    type.Field("DescriptionText", &UIHUDBoosterComponent::DescriptionText);
    type.Method("SetActive", &UIHUDBoosterComponent::SetActive);
}

namespace Vorta {

namespace {

constexpr platform::Color kAffordable{1.f, 1.f, 1.f, 1.f};
constexpr platform::Color kTooExpensive{1.f, 0.f, 0.f, 1.f};
constexpr int kStoreItemInfo = static_cast<int>(VortaPopUpType::StoreItemInfo);

void ShowPart(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (auto* object = part.Get()) object->SetActive(shown);
}

void Write(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (auto* line = text.Get()) line->SetText(value);
}

void SelectInStore(const std::string& boosterId) {
    if (auto* store = VortaStoreManager::Instance()) store->SelectItem(boosterId, false);
}

}  // namespace

void UIHUDBoosterComponent::Init(bool forceLoad) {
    // Tested ahead of the base Init so that it reads the state from before this call; a forced
    // Init after a purchase then leaves a description on show.
    if (!IsInitialized()) Write(DescriptionText, "");
    UIBaseController::Init(forceLoad);
}

void UIHUDBoosterComponent::InitControllers(bool /*forceLoad*/) {
    ConfigBooster();
}

void UIHUDBoosterComponent::OnEnable() {
    UIBaseController::OnEnable();
    ConfigBooster();
}

void UIHUDBoosterComponent::BindEvents() {
    VortaStoreManager::OnFinishedBuy.Subscribe(this, &UIHUDBoosterComponent::HandleOnFinishedBuy);
    UITutorialBooster::OnSelectBoosterTutorial.Subscribe(
        this, &UIHUDBoosterComponent::HandleOnSelectBoosterTutorial);
}

void UIHUDBoosterComponent::UnBindEvents() {
    VortaStoreManager::OnFinishedBuy.Unsubscribe(this, &UIHUDBoosterComponent::HandleOnFinishedBuy);
    UITutorialBooster::OnSelectBoosterTutorial.Unsubscribe(
        this, &UIHUDBoosterComponent::HandleOnSelectBoosterTutorial);
}

void UIHUDBoosterComponent::ConfigBooster() {
    auto* players = VortaPlayerManager::Instance();
    auto owned = players ? players->GetPlayerBooster(BoosterId) : nullptr;
    // No record and an amount of 0 both count as not owned. An amount of 2 shows "x2" and hides
    // the price, 0 hides the amount and shows the price.
    IsAvailable = owned && owned->Amount > 0;
    ShowPart(AmountContent, IsAvailable);
    ShowPart(PrizeContainer, !IsAvailable);
    if (IsAvailable)
        Write(Amount, "x" + std::to_string(owned->Amount));
    else
        ShowPrice();
}

void UIHUDBoosterComponent::ShowPrice() {
    platform::Text* prize = Prize.Get();
    if (!prize) return;
    auto* store = VortaStoreManager::Instance();
    auto item = store ? store->GetItem(BoosterId) : nullptr;
    // A missing item and a negative price both end here, before the coins are looked up. A price
    // of 0 is a valid price and is covered even by 0 coins.
    if (!item || item->Price < 0.f) {
        prize->SetText(BoostersPrice);
        prize->SetColor(kTooExpensive);
        return;
    }
    auto* players = VortaPlayerManager::Instance();
    const auto* player = players ? players->Player().get() : nullptr;
    const double coins = player ? player->SoftCoins : 0.0;
    // Going through a whole number keeps decimals out of the label: 250 reads "250", where
    // std::to_string on a floating value would write "250.000000".
    prize->SetText(std::to_string(static_cast<long long>(std::trunc(item->Price))));
    // Coins equal to the price are enough: at a price of 250, 250 coins give white and 249 give
    // red.
    prize->SetColor(coins >= item->Price ? kAffordable : kTooExpensive);
}

void UIHUDBoosterComponent::SetActive() {
    if (!IsAvailable) {
        OpenItemDetails();
        return;
    }
    // The flag flips first, so the effect and the description both follow the new state.
    IsSelected = !IsSelected;
    ShowPart(SelectedEffect, IsSelected);
    if (IsSelected)
        ShowDescription();
    else
        Write(DescriptionText, "");
}

void UIHUDBoosterComponent::ShowDescription() {
    auto* languages = VortaLanguageManager::Instance();
    if (!languages || !DescriptionText || DESCRIPTION_KEY.empty()) return;
    languages->ChangeTextValue(languages->GetTextValue(DESCRIPTION_KEY), DescriptionText.Get(),
                               true);
}

// The selection leaves for the details once its close has played, and is shown again when
// they go; its re-initialisation then reopens it.
void UIHUDBoosterComponent::OpenItemDetails() {
    UIHUDBoostersController* window = ParentController.Get();
    if (!window) {
        // The item is selected in the store before the pop-up is asked for, here and in the
        // callback below, so the details open with the choice already made.
        SelectInStore(BoosterId);
        if (auto* popUps = VortaPopUpManager::Instance()) popUps->Show(kStoreItemInfo, false);
        return;
    }
    // The callback holds a copy of the id and gets the window as its argument, so it does not
    // depend on this tile when it runs after the close animation.
    window->Close(false, [boosterId = BoosterId](UIWindowController* closed) {
        if (auto* selection = dynamic_cast<UIHUDBoostersController*>(closed))
            selection->IsDisplayed = true;
        // IsDisplayed has to be set by now: the window's next InitControllers reads it to schedule
        // the expansion.
        closed->gameObject()->SetActive(false);
        SelectInStore(boosterId);
        closed->ShowPopUp(kStoreItemInfo, false);
    });
}

void UIHUDBoosterComponent::HandleOnFinishedBuy(std::string /*itemId*/, bool /*success*/) {
    // Both arguments are ignored, so a failed purchase or one of another item refreshes this tile
    // too.
    Init(true);
}

void UIHUDBoosterComponent::HandleOnSelectBoosterTutorial(std::string boosterId) {
    if (boosterId != BoosterId) return;
    // Set without asking the player record, so that SetActive takes the toggle branch instead of
    // opening the item details.
    IsAvailable = true;
    // SetActive toggles, so calling it on a tile that is already selected would deselect it.
    if (!IsSelected) SetActive();
}

}  // namespace Vorta
