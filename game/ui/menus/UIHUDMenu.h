#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIHUDMenuController;

// The main-menu HUD window, held by the menu mode.
class UIHUDMenu : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenu, UIWindowController)

  public:
    // The section pager.
    platform::Ref<UIHUDMenuController> MenuController;
};

}  // namespace Vorta
