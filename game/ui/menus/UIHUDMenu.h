#pragma once

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The main-menu HUD window, held by the menu mode.
class UIHUDMenu : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenu, UIWindowController)
};

}  // namespace Vorta
