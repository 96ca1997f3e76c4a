#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace Vorta {

// The daily challenge as the pause window shows it: the countdown once every prize is claimed,
// else the cards collected, and neither while the challenge is not available. Each panel
// carries its own widget; a missing panel or widget is skipped.
class UIHUDDailyChallengeController : public UIBaseController {
    PLATFORM_TYPE(UIHUDDailyChallengeController, UIBaseController)

  public:
    platform::Ref<platform::GameObject> Countdown;
    platform::Ref<platform::GameObject> Progress;
    bool IsActive = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
};

}  // namespace Vorta
