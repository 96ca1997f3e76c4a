#pragma once

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The in-run HUD window, held by the gameplay mode.
class UIHUDGameplay : public UIWindowController {
    PLATFORM_TYPE(UIHUDGameplay, UIWindowController)

  public:
    // Hides or shows the wrist-device widget and the alien team; comes with the HUD itself.
    virtual void HideShiftcore(bool /*hide*/, bool /*showAlienContainer*/, bool /*backToKade*/) {}
};

}  // namespace Vorta
