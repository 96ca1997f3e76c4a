#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The pause pop-up. Only the event the HUD hears is here yet.
class UIPauseController : public UIWindowController {
    PLATFORM_TYPE(UIPauseController, UIWindowController)

  public:
    // The player went back to the run.
    static platform::Event<> OnPauseContinue;
};

}  // namespace Vorta
