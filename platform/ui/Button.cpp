/*
 * Registers the onClick event as a field and raises it for pointer clicks.
 */
#include "platform/ui/Button.h"

#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::onClick_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Button, "Button") {
    platform::UiFields::Describe(type);
}

namespace platform {

// The active state is checked here too, because an earlier handler of the same click may have
// disabled the button.
void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

}  // namespace platform
