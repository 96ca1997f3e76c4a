#pragma once

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The in-run HUD window, held by the gameplay mode.
class UIHUDGameplay : public UIWindowController {
    PLATFORM_TYPE(UIHUDGameplay, UIWindowController)
};

}  // namespace Vorta
