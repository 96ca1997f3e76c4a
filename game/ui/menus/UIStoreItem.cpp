/*
 * Fills one store tile from its item record: picture, texts, prices and amount. Init finds the
 * record first, because the sprite choice depends on it, and then runs the base initialisation.
 * The record may be handed over beforehand by the category that built the tile; otherwise it is
 * looked up by ItemId. UpdatePrices also compares the player's coins with the price and sets the
 * label's colour and the button's state. A tap selects the item in the store manager and asks the
 * parent window for the details pop-up.
 */
#include "game/ui/menus/UIStoreItem.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"

PLATFORM_REGISTER(Vorta::UIStoreItem, "Vorta.UIStoreItem") {
    using Vorta::UIStoreItem;
    type.Field("ItemId", &UIStoreItem::ItemId);
    type.Field("Title", &UIStoreItem::Title);
    type.Field("Description", &UIStoreItem::Description);
    type.Field("SoftPrice", &UIStoreItem::SoftPrice);
    type.Field("HardPrice", &UIStoreItem::HardPrice);
    type.Field("Amount", &UIStoreItem::Amount);
    type.Field("Image", &UIStoreItem::Image);
    type.Field("OfferEnabled", &UIStoreItem::OfferEnabled);
    type.Field("Sprites", &UIStoreItem::Sprites);
    type.Method("SelectItemInfo", &UIStoreItem::SelectItemInfo);
}

namespace Vorta {

namespace {

constexpr platform::Color kAffordable{1.f, 1.f, 1.f, 1.f};
constexpr platform::Color kTooExpensive{1.f, 0.f, 0.f, 1.f};
constexpr const char* kSoldElsewhereMark = "COIN";

// Without a player manager or a player the balance counts as 0, so every item with a positive
// price shows as too expensive.
double PlayerCoins() {
    auto* players = PlexaRunnerEngine::PlayerManager::Instance();
    const auto* player = players ? players->Player().get() : nullptr;
    return player ? player->SoftCoins : 0.0;
}

}  // namespace

// Reads the text as a zero-based position. With three sprites "2" gives the last one, while "3",
// "-1" or text that is not a number gives null.
platform::Sprite* UIStoreItem::SpriteAt(const std::vector<platform::Ref<platform::Sprite>>& sprites,
                                        const std::string& index) {
    const auto at = platform::NumberFormat::TryParseInt(index);
    if (!at || *at < 0 || *at >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<size_t>(*at)].Get();
}

std::string UIStoreItem::DescriptionText(const PlexaRunnerEngine::StoreItemData& item) {
    auto* languages = VortaLanguageManager::Instance();
    const std::string text = languages ? languages->GetTextValue(item.Description) : "";
    // An empty text is returned as it is; otherwise the item's amount fills the placeholder in the
    // translated text.
    return text.empty() ? text : platform::TextFormat::Format(text, item.Amount);
}

void UIStoreItem::Init(bool forceLoad) {
    if (!IsInitialized() || forceLoad) {
        // This order matters: the sprite is chosen by the record's ModelPath, so the record must
        // be there first.
        InitData();
        LoadSpritesParche();
    }
    UIBaseController::Init(forceLoad);
}

void UIStoreItem::InitData() {
    // A record already held is kept, even on a forced Init. This preserves the one given by the
    // category and saves a lookup.
    if (storeItemData_) return;
    if (auto* store = VortaStoreManager::Instance()) storeItemData_ = store->GetItem(ItemId);
}

void UIStoreItem::LoadSpritesParche() {
    if (!storeItemData_ || storeItemData_->ModelPath.empty()) return;
    // ModelPath serves here as a position in Sprites. If it does not lead to a sprite, the earlier
    // picture stays.
    if (platform::Sprite* sprite = SpriteAt(Sprites, storeItemData_->ModelPath))
        ItemImageSprite = sprite;
}

void UIStoreItem::LoadSprites() {
    if (!storeItemData_ || storeItemData_->ModelPath.empty()) return;
    // Here ModelPath is a resource path instead of a position; Init uses the other method.
    if (auto* sprite = platform::Resources::Load<platform::Sprite>(storeItemData_->ModelPath))
        ItemImageSprite = sprite;
}

void UIStoreItem::InitControllers(bool /*forceLoad*/) {
    if (Image && ItemImageSprite) Image->SetSprite(ItemImageSprite.Get());
    if (!storeItemData_) return;
    const PlexaRunnerEngine::StoreItemData& item = *storeItemData_;
    if (auto* languages = VortaLanguageManager::Instance()) {
        // The title is passed as a text id for the language manager to resolve, whereas the
        // description is already translated and formatted, so it goes in as finished text.
        if (Title) languages->ChangeTextValueByTextId(item.Name, Title.Get(), true);
        if (Description)
            languages->ChangeTextValue(DescriptionText(item), Description.Get(), false);
    }
    UpdatePrices();
    if (HardPrice) HardPrice->SetText(platform::NumberFormat::Format(item.HardPrice));
    if (Amount) Amount->SetText("+" + platform::NumberFormat::Format(item.Amount));
    Owned = item.Owned;
}

// An item sold through another store (its description says "COIN") keeps the price the tile
// shows and remembers it on the record.
void UIStoreItem::UpdatePrices() {
    // Without a price label the whole method is skipped, including the button's state.
    if (!SoftPrice || !storeItemData_) return;
    PlexaRunnerEngine::StoreItemData& item = *storeItemData_;
    // The cases run in order of priority: a price string on the record wins, then the "COIN" mark,
    // then the numeric price. Once the mark's case has stored a non-empty label text, later calls
    // take the first case and show that same text. A numeric price of exactly 1 shows
    // NULL_PRICE_STRING instead of the number.
    if (!item.PriceString.empty())
        SoftPrice->SetText(item.PriceString);
    else if (item.Description.find(kSoldElsewhereMark) != std::string::npos)
        item.PriceString = SoftPrice->text();
    else
        SoftPrice->SetText(item.Price == 1.f ? NULL_PRICE_STRING
                                             : platform::NumberFormat::Format(item.Price));
    // An exact balance is enough: 500 coins buy an item priced 500, and 499 turn the label red and
    // disable the button.
    const bool affordable = PlayerCoins() >= item.Price;
    SoftPrice->SetColor(affordable ? kAffordable : kTooExpensive);
    // The button is looked for on the picture's own object, so a tile without Image or without a
    // button there only changes colour.
    if (auto* button = Image ? Image->GetComponent<platform::Button>() : nullptr)
        button->SetInteractable(affordable);
}

void UIStoreItem::SelectItemInfo() {
    UIWindowController* parent = ParentController.Get();
    if (!parent) return;
    // The item is selected before the pop-up is requested, so the selection is in place when the
    // details open. Without a store manager the pop-up is still requested.
    if (auto* store = VortaStoreManager::Instance()) store->SelectItem(ItemId, false);
    parent->ShowPopUp(static_cast<int>(VortaPopUpType::StoreItemInfo), false);
}

}  // namespace Vorta
