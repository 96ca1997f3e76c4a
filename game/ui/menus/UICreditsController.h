#pragma once

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The credits pop-up. Its back button dismisses it through the pop-up manager, so the window it
// covered (the settings window, hidden meanwhile) is shown again.
class UICreditsController : public UIWindowController {
    PLATFORM_TYPE(UICreditsController, UIWindowController)

  public:
    void BackButton();
};

}  // namespace Vorta
