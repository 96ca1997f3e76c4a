#pragma once

#include <memory>
#include <string>

#include "game/ui/base/UIBaseController.h"
#include "game/ui/menus/UICollectibleItemAvatar.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class ItemData;
}

namespace Vorta {

// An item tile of the team selection: it finds its item's record and hands the player's record
// of that item to its avatar. An empty or unknown id hands nothing over; the avatar is still
// initialised.
class UIHUDCollectibleItem : public UIBaseController {
    PLATFORM_TYPE(UIHUDCollectibleItem, UIBaseController)

  public:
    std::string CollectibleItemId;
    platform::Ref<UICollectibleItemAvatar> Avatar;

    const std::shared_ptr<PlexaRunnerEngine::ItemData>& CollectibleItemData() const {
        return collectibleItemData_;
    }

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // The last owned record of the item goes to the avatar.
    virtual void LoadCollectibleItemData(bool forceLoad);

  private:
    std::shared_ptr<PlexaRunnerEngine::ItemData> collectibleItemData_;
};

}  // namespace Vorta
