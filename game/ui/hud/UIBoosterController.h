#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The HUD's icons of the boosters in use: transparent until the HUD shows one, and gone for the
// rest of the run once the hero reports its booster spent. The first levels, which offer no
// boosters, hide the icons' background. An id other than "ShiftCharge", "Shield" and
// "CoinMagnet", or a missing icon, does nothing.
class UIBoosterController : public UIBaseController {
    PLATFORM_TYPE(UIBoosterController, UIBaseController)

  public:
    static constexpr float kFadeInSeconds = 0.6f;

    // The icons' background.
    platform::Ref<platform::GameObject> BoosterBG;
    platform::Ref<platform::Image> CoinMagnetImage;
    platform::Ref<platform::Image> ShiftChargeImage;
    platform::Ref<platform::Image> ShieldImage;

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // Active: the icon fades in over kFadeInSeconds of game time; not active: it goes.
    void ActiveBoosterHudImage(const std::string& boosterId, bool active);

  private:
    platform::Image* IconOf(const std::string& boosterId) const;
    platform::Routine FadeIn(platform::Ref<platform::Image> icon);
};

}  // namespace Vorta
