/*
 * Keeps at most one of its toggles on by switching the others off when one reports itself on. It
 * works together with Toggle::Set, which asks the group whether the last one may go off. Methods
 * that walk the toggles use a fresh list of the live ones, so callbacks that join or leave the
 * group do not disturb the loop.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::ToggleGroup, "ToggleGroup") {
    platform::UiFields::Describe(type);
}

namespace platform {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    const auto toggles = Toggles();
    // A toggle that is not registered here must not switch the members off.
    if (std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) {
        Log::Error("[ToggleGroup] " + (toggle ? toggle->name() : std::string("null")) +
                   " is not a toggle of the group " + name());
        return;
    }
    for (Toggle* other : toggles) {
        if (other == toggle) continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    const auto toggles = Toggles();
    if (toggle && std::find(toggles.begin(), toggles.end(), toggle) == toggles.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // References whose toggle is gone are cleared out on the same pass.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles())
        if (toggle->isOn()) on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // The rule is lifted for the loop, since Toggle::Set would otherwise keep the last toggle on;
    // the earlier setting is put back afterwards.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Toggles()) {
        if (sendCallback)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const auto toggles = Toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) toggles.front()->SetIsOn(true);
    // Read after the line above, so it includes a toggle just switched on. The loop starts at 1 to
    // spare the first: if the second, fourth and fifth are on, only the second stays on.
    const auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}
void ToggleGroup::Start() {
    // Checks again to cover toggles that have registered since OnEnable.
    EnsureValidState();
}

// The order is that of registration, which decides which toggle counts as the first.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle) live.push_back(toggle.Get());
    return live;
}

}  // namespace platform
