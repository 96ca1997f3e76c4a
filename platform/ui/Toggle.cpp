/*
 * Switches a value on and off and keeps it in step with an optional group. The toggle registers
 * with its group when enabled and leaves when disabled, while the reference stays so that it can
 * rejoin.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn_);
    type.Field("group", &Toggle::group_);
    type.Field("onValueChanged", &Toggle::onValueChanged_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Toggle, "Toggle") {
    platform::UiFields::Describe(type);
}

namespace platform {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Comes before the assignment because Register leaves whichever group the field still holds.
    Register(group);
    group_ = group;
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Register(group_.Get());
}
void Toggle::OnDisable() {
    Register(nullptr);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is consulted: the toggles it switches off ask whether any is on and
    // must find this one, and when this one goes off it must no longer count itself.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled() &&
        (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff()))) {
        // The engine's rule: a group that may not be all off keeps this one on, and still
        // reports the value.
        isOn_ = true;
        group->NotifyToggleOn(this, notify);
    }
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::Register(ToggleGroup* group) {
    if (ToggleGroup* current = group_.Get()) current->UnregisterToggle(this);
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
}

}  // namespace platform
