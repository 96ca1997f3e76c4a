/*
 * Decides whether a control accepts input, from its own flag and the canvas groups above it, and
 * applies that rule before a press may select the control.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::Selectable, "Selectable") {
    platform::UiFields::Describe(type);
}

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllGroupsAllow(transform(), &CanvasGroup::interactable);
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    EventSystem* events = EventSystem::current();
    // Without a current event system there is no selection to change, so the press does nothing.
    if (events && IsInteractable()) events->SetSelectedGameObject(gameObject());
}

}  // namespace platform
