#pragma once

#include <string>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollSnap.h"

namespace Vorta {

class UIHUDMenuController;

// One tab over the section pager: it lights up ("Selected") for its page and goes dark
// ("Unselected") for the others and when the pager closes. An unforced select of the lit tab
// toggles it off; without an animator only the state changes.
class UIHUDMenuButtonController : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenuButtonController, UIWindowController)

  public:
    static constexpr const char* SELECTED_TRIGGER = "Selected";
    static constexpr const char* UNSELECTED_TRIGGER = "Unselected";

    // The pager's paging control.
    platform::Ref<platform::ScrollSnap> Scroll;
    int PageIndex = 0;
    std::string SelectTriggerName = SELECTED_TRIGGER;
    std::string DeselectTriggerName = UNSELECTED_TRIGGER;
    bool IsActive = false;

    void BindEvents() override;
    void UnBindEvents() override;
    virtual void Select(bool forceSelect);
    virtual void Deselect(bool forceDeselect);
    virtual void HandleOnPageMoved(platform::ScrollSnap* control, int page);
    virtual void HandleOnMenuClosed(UIHUDMenuController* pager);

  private:
    void SetAnimatorTrigger(const std::string& trigger);
};

}  // namespace Vorta
