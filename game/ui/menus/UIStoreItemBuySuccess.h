#pragma once

#include <memory>
#include <vector>

#include "PlexaRunnerEngine/data/StoreItemData.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Vorta {

// The buy-success pop-up: the item handed over by the store manager (its description and its
// picture, chosen by index from the pop-up's sprites), shown once per hand-over. It closes
// once, by its button or after AutoCloseTime, whichever comes first, and then shows the
// pop-up a screen configured for after it, once. No handed-over item, or a picture index that
// is not a whole number or lies outside the list, leaves the texts and picture as they are.
class UIStoreItemBuySuccess : public UIWindowController {
    PLATFORM_TYPE(UIStoreItemBuySuccess, UIWindowController)

  public:
    static constexpr int kNoPopUp = -1;

    // Raised as the pop-up starts closing.
    static platform::Event<> OnItemBuySuccessClosed;
    // Shown once this pop-up has closed; consumed by one closing.
    static int nextPopUp;

    platform::Ref<platform::Text> ItemText;
    platform::Ref<platform::Image> ItemSprite;
    std::vector<platform::Ref<platform::Sprite>> Sprites;
    // Seconds.
    float AutoCloseTime = 0.f;
    float AutoCloseTimeCounter = 0.f;
    bool active = false;
    std::shared_ptr<PlexaRunnerEngine::StoreItemData> ItemData;

    static void PreConfigPopUp(int popUp);

    // Runs at every showing.
    void Init(bool forceLoad) override;
    void Update() override;
    void ClosePopUp(bool clearQueue) override;
    virtual void InitItemData();
    virtual void CloseScreen();
};

}  // namespace Vorta
