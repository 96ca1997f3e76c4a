#pragma once

#include "game/ui/menus/UITeamConfigController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class UIKadeSkinAvatar;

// The main menu's Team page: the team panel with the hero's skin, read again whenever the
// team selection or an alien or device upgrade closes. It turns in and out as the pager's
// other pages do.
class UIHUDTeamSectionController : public UITeamConfigController {
    PLATFORM_TYPE(UIHUDTeamSectionController, UITeamConfigController)

  public:
    platform::Ref<UIKadeSkinAvatar> KadeAvatar;
    platform::Ref<platform::RectTransform> BodyContainer;
    platform::Ref<platform::Image> Overlay;

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    using UITeamConfigController::HandleOnPopUpDismissed;
    virtual void HandleOnPopUpDismissed();
    // Bound to the hero's skin buttons, which act on nothing here.
    void SelectKade() {}
    void ShowKadeDetails() {}
    void AnimIn();
    void AnimOut();
};

}  // namespace Vorta
