#pragma once

#include <memory>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class PlayerCollectibleItemData;
}

namespace Vorta {

// The avatar of an item tile: the item's picture, its equipped mark and the copies left.
// Without the player's record of the item it shows nothing new.
class UICollectibleItemAvatar : public UIBaseController {
    PLATFORM_TYPE(UICollectibleItemAvatar, UIBaseController)

  public:
    platform::Ref<platform::Image> Avatar;
    platform::Ref<platform::Image> Background;
    platform::Ref<platform::Image> Image;
    // The equipped mark.
    platform::Ref<platform::Image> ImageOn;
    platform::Ref<platform::Text> AmountCounter;
    std::shared_ptr<PlexaRunnerEngine::PlayerCollectibleItemData> CollectibleItemData;
    int Amount = 0;
    platform::Ref<platform::Sprite> Sprite;

    void InitControllers(bool forceLoad) override;
    // The picture full once a copy is left or the item is equipped, and "x" with the copies.
    virtual void InitItemsData();
    void SetSprite(platform::Sprite* sprite) { Sprite = sprite; }
};

}  // namespace Vorta
