#pragma once

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UIScoreLiveController.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The HUD's live score and run coins, initialised together; either may be missing.
class UIHUDScoreboardController : public UIBaseController {
    PLATFORM_TYPE(UIHUDScoreboardController, UIBaseController)

  public:
    platform::Ref<UIScoreLiveController> Score;
    platform::Ref<UICoinsController> Coins;

    void InitControllers(bool forceLoad) override;
};

}  // namespace Vorta
