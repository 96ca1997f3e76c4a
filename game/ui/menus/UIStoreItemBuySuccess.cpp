/*
 * Runs one showing of the purchase confirmation. Init takes the item held by the store manager,
 * fills the text and picture from it and restarts the timer. Update and CloseScreen can each end
 * the showing, and the active flag lets just the first of them through. The follow-up pop-up is
 * static state that has to be set before closing, since ClosePopUp reads it and resets it.
 */
#include "game/ui/menus/UIStoreItemBuySuccess.h"

#include <utility>

#include "game/flow/VortaStoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/menus/UIStoreItem.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIStoreItemBuySuccess, "Vorta.UIStoreItemBuySuccess") {
    using Vorta::UIStoreItemBuySuccess;
    type.Field("ItemText", &UIStoreItemBuySuccess::ItemText);
    type.Field("ItemSprite", &UIStoreItemBuySuccess::ItemSprite);
    type.Field("Sprites", &UIStoreItemBuySuccess::Sprites);
    type.Field("AutoCloseTime", &UIStoreItemBuySuccess::AutoCloseTime);
    type.Method("CloseScreen", &UIStoreItemBuySuccess::CloseScreen);
}

namespace Vorta {

platform::Event<> UIStoreItemBuySuccess::OnItemBuySuccessClosed;
int UIStoreItemBuySuccess::nextPopUp = UIStoreItemBuySuccess::kNoPopUp;

void UIStoreItemBuySuccess::PreConfigPopUp(int popUp) {
    nextPopUp = popUp;
}

void UIStoreItemBuySuccess::Init(bool forceLoad) {
    UIWindowController::Init(forceLoad);
    auto* store = VortaStoreManager::Instance();
    ItemData = store ? store->GetActualStoreItemData() : nullptr;
    AutoCloseTimeCounter = 0.f;
    active = true;
    InitItemData();
}

void UIStoreItemBuySuccess::InitItemData() {
    auto* store = VortaStoreManager::Instance();
    if (ItemData) {
        auto* languages = VortaLanguageManager::Instance();
        if (ItemText && languages)
            languages->ChangeTextValue(UIStoreItem::DescriptionText(*ItemData), ItemText.Get(),
                                       false);
        platform::Sprite* sprite = UIStoreItem::SpriteAt(Sprites, ItemData->ImagePath);
        if (ItemSprite && sprite) ItemSprite->SetSprite(sprite);
    }
    // Cleared even when there was no item to draw, so a later showing cannot pick up the same one.
    // ItemData still holds its own shared reference.
    if (store) store->SetActualStoreItemData(nullptr);
}

void UIStoreItemBuySuccess::Update() {
    if (!active) return;
    AutoCloseTimeCounter += platform::Time::deltaTime();
    // With AutoCloseTime 2, a counter of 1.99 plus a frame of 0.02 gives 2.01 and closes. With the
    // default 0 the first Update closes.
    if (AutoCloseTimeCounter < AutoCloseTime) return;
    active = false;
    ClosePopUp(false);
}

void UIStoreItemBuySuccess::CloseScreen() {
    if (!active) return;
    active = false;
    ClosePopUp(false);
}

void UIStoreItemBuySuccess::ClosePopUp(bool clearQueue) {
    // Reset before either way of closing runs, so nothing set off by the close can show the
    // follow-up a second time.
    const int next = std::exchange(nextPopUp, kNoPopUp);
    if (next == kNoPopUp)
        UIWindowController::ClosePopUp(clearQueue);
    else
        ClosePopUpThenShow(next);
    OnItemBuySuccessClosed.Raise();
}

}  // namespace Vorta
