#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

struct UiFields;

// A push button: a click on it, while it is active, enabled and interactable, raises onClick.
class Button : public Selectable, public IPointerClickHandler {
    PLATFORM_TYPE(Button, Selectable)

    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    friend struct UiFields;

    UIEvent<> onClick_;
};

}  // namespace platform
