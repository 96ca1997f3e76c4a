#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/IPointerDownHandler.h"

namespace platform {

struct UiFields;

// The base of the controls a user works (buttons, toggles, sliders): a control takes input
// only while it is interactable and every canvas group over it lets its subtree interact.
// Pressing it makes it the event system's selected object.
class Selectable : public Behaviour, public IPointerDownHandler {
    PLATFORM_TYPE(Selectable, Behaviour)

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;

  private:
    friend struct UiFields;

    bool interactable_ = true;
};

}  // namespace platform
