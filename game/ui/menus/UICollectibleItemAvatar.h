#pragma once

#include <memory>
#include <string>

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
// While enabled it follows the team selection: a tap on its own item marks it as the tap left
// it, any other tap hides the mark, and the copies are shown again. Without the player's
// record of the item it shows nothing new; without a mark image the mark is left alone.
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
    void BindEvents() override;
    void UnBindEvents() override;
    // The picture full once a copy is left or the item is equipped, and "x" with the copies.
    virtual void InitItemsData();
    void SetSprite(platform::Sprite* sprite) { Sprite = sprite; }
    // The copies are read from the record as it is; nothing to check.
    void CheckInventory() {}

  private:
    void UIHUDTeamSelectionController_OnChangeItemSelected(const std::string& itemId,
                                                           const std::string& characterId,
                                                           bool equipped);
    // The selection's item, or an alien id or nothing, which no tile carries.
    void UIHUDTeamSelectionController_OnTeamMemberSelected(const std::string& text);
    void UIHUDTeamSelectionController_OnItemSelected();
};

}  // namespace Vorta
