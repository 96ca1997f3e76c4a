#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The booster selection offered at the start of a run. Only the event the HUD hears is here yet.
class UIHUDBoostersController : public UIWindowController {
    PLATFORM_TYPE(UIHUDBoostersController, UIWindowController)

  public:
    // The selection was expanded (true) or has gone (false).
    static platform::Event<bool> OnBoosterPopUpShowed;
};

}  // namespace Vorta
