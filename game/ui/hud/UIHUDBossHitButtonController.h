#pragma once

#include "game/ui/base/UIBaseController.h"
#include "game/ui/hud/BossHitButtonState.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace Vorta {

// One boss button on the boss objective: the off sprite and the check mark once it has been
// hit. Without an image nothing is shown; without a check mark only the sprite changes.
class UIHUDBossHitButtonController : public UIBaseController {
    PLATFORM_TYPE(UIHUDBossHitButtonController, UIBaseController)

  public:
    BossHitButtonState State = BossHitButtonState::On;
    platform::Ref<platform::Image> HitButtonImage;
    // The check mark.
    platform::Ref<platform::RectTransform> Checker;
    platform::Ref<platform::Sprite> HitButtonOn;
    platform::Ref<platform::Sprite> HitButtonOff;

    void InitControllers(bool forceLoad) override;
    void SetState(BossHitButtonState newState);
    void UpdateSprite(BossHitButtonState state);
};

}  // namespace Vorta
