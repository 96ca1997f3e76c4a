#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class UIHUDMenuButtonController;
class UIHUDMenuController;

// The row of tab buttons over the section pager; a tap acts once per 0.2 s, and afterwards
// the tab of the section shown is lit, or none once the pager has closed. A tab index outside
// the list lights none.
class UIHUDMenuButtonsController : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenuButtonsController, UIWindowController)

  public:
    static constexpr float TAP_GUARD_TIME = 0.2f;

    platform::Ref<UIHUDMenuController> MenuController;
    // Index 0 Store, 1 Map, 2 Team.
    std::vector<platform::Ref<UIHUDMenuButtonController>> MenuButtons;
    // Set while a tap is being acted on.
    bool controlFlag = false;

    void InitControllers(bool forceLoad) override;
    virtual void OpenStore();
    virtual void OpenMap();
    virtual void OpenTeam();
    virtual void SelectButton(int index);
    virtual void DeselectAll();
    void ReleaseControlFlag() { controlFlag = false; }

  private:
    // False while a tap is guarded; otherwise starts the guard.
    bool TakeTap();
    // The tab of index lit while the pager is open, none once it has closed.
    void FollowPager(int index);
};

}  // namespace Vorta
