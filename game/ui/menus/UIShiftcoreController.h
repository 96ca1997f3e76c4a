#pragma once

#include <memory>
#include <string>

#include "game/ui/base/UIBaseController.h"
#include "game/ui/menus/UIShiftcoreAvatar.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

class PlayerShiftcoreData;
class ShiftcoreLevelData;
class ShiftcoreManager;

// The wrist-device panel: on each Init it reloads the device table, reads the player's device
// record and the record of its level, and hands both to its portrait. Without a player device
// record there is no level record either, and the portrait keeps what it shows.
class UIShiftcoreController : public UIBaseController {
    PLATFORM_TYPE(UIShiftcoreController, UIBaseController)

  public:
    platform::Ref<Vorta::ShiftcoreManager> ShiftcoreManager;
    platform::Ref<UIShiftcoreAvatar> ShiftcoreAvatar;
    std::string ShiftcoreId = "Shiftcore";
    platform::Ref<platform::Sprite> ShiftcoreAvatarSprite;
    std::shared_ptr<Vorta::ShiftcoreLevelData> ShiftcoreLevelData;
    std::shared_ptr<PlayerShiftcoreData> PlayerShiftcoreLevelData;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    virtual void LoadShiftcoreData(bool forceLoad);
    virtual void LoadAvatarData(bool forceLoad);
};

}  // namespace Vorta
