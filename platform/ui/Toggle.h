#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ToggleGroup;
struct UiFields;

// An on/off switch: a click flips it. In a group, switching one on switches the others off,
// and the group may forbid switching its last one off. onValueChanged tells the new value.
class Toggle : public Selectable, public IPointerClickHandler {
    PLATFORM_TYPE(Toggle, Selectable)

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct UiFields;
    void Set(bool on, bool notify);
    // Leaves the group it is registered with and joins `group` (while active).
    void Register(ToggleGroup* group);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    UIEvent<bool> onValueChanged_;
};

}  // namespace platform
