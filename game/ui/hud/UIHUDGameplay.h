#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The in-run HUD window, held by the gameplay mode.
class UIHUDGameplay : public UIWindowController {
    PLATFORM_TYPE(UIHUDGameplay, UIWindowController)

  public:
    // The full-screen fade over a jump of the hero to another place.
    platform::Ref<platform::Image> PanelFade;

    virtual void ActiveFade(bool active);
    // Hides or shows the wrist-device widget and the alien team; comes with the HUD itself.
    virtual void HideShiftcore(bool /*hide*/, bool /*showAlienContainer*/, bool /*backToKade*/) {}
};

}  // namespace Vorta
