#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIHUDMenuController;

// The row of tab buttons over the section pager; a tap acts once per 0.2 s.
class UIHUDMenuButtonsController : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenuButtonsController, UIWindowController)

  public:
    static constexpr float TAP_GUARD_TIME = 0.2f;

    platform::Ref<UIHUDMenuController> MenuController;
    // Set while a tap is being acted on.
    bool controlFlag = false;

    virtual void OpenStore();
    virtual void OpenMap();
    virtual void OpenTeam();
    void ReleaseControlFlag() { controlFlag = false; }

  private:
    // False while a tap is guarded; otherwise starts the guard.
    bool TakeTap();
};

}  // namespace Vorta
