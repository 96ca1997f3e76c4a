#include "game/ui/menus/UIStoreItemBuySuccess.h"

#include "game/flow/VortaStoreManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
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
    if (store) store->SetActualStoreItemData(nullptr);
}

void UIStoreItemBuySuccess::Update() {
    if (!active) return;
    AutoCloseTimeCounter += platform::Time::deltaTime();
    if (AutoCloseTimeCounter < AutoCloseTime) return;
    active = false;
    ClosePopUp(false);
}

void UIStoreItemBuySuccess::CloseScreen() {
    if (!active) return;
    active = false;
    ClosePopUp(false);
}

// A window without a closing animation is dismissed at once, so the next pop-up follows at
// once too.
void UIStoreItemBuySuccess::ClosePopUp(bool clearQueue) {
    UIWindowController::ClosePopUp(clearQueue);
    OnItemBuySuccessClosed.Raise();
    if (nextPopUp == kNoPopUp) return;
    const int next = nextPopUp;
    nextPopUp = kNoPopUp;
    UIWindowManager* manager = WindowManager.Get();
    if (manager && Animator) {
        manager->AnimationFinishedCallback = [next](auto* receiver) {
            static_cast<UIWindowManager*>(receiver)->Dismiss(false, nullptr);
            if (auto* popUps = VortaPopUpManager::Instance()) popUps->Show(next, false);
        };
    } else if (auto* popUps = VortaPopUpManager::Instance()) {
        popUps->Show(next, false);
    }
}

}  // namespace Vorta
