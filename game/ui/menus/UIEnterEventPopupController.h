#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
class GameObject;
}

namespace Vorta {

// Offers to enter the feed's current event, or to update when the running app is older than
// the event asks (also when there is no current event: nothing can be entered then). Every
// object is optional; entering has no behaviour of its own.
class UIEnterEventPopupController : public UIWindowController {
    PLATFORM_TYPE(UIEnterEventPopupController, UIWindowController)

  public:
    platform::Ref<platform::Text> UpdateText;
    platform::Ref<platform::Text> EnterText;
    platform::Ref<platform::GameObject> ButtonUpdate;
    platform::Ref<platform::GameObject> ButtonEnter;
    bool IsActive = false;
    bool isAppVersionValid = false;

    // Only forced, as each showing does.
    void Init(bool forceLoad) override;
    void ClosePopUp(bool clearQueue) override;
    // The enter button's listener; it leaves the window as it is.
    void EnterEvent();
};

}  // namespace Vorta
