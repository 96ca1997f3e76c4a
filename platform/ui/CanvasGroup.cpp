#include "platform/ui/CanvasGroup.h"

#include "platform/core/Transform.h"
#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha_);
    type.Field("interactable", &CanvasGroup::interactable_);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::CanvasGroup, "CanvasGroup") {
    platform::UiFields::Describe(type);
}

namespace platform {

bool CanvasGroup::AllGroupsAllow(const Transform* transform, bool (CanvasGroup::*allows)() const) {
    for (const Transform* t = transform; t; t = t->parent()) {
        bool lastGroup = false;
        for (const CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!(group->*allows)()) return false;
            lastGroup = lastGroup || group->ignoreParentGroups_;
        }
        if (lastGroup) break;
    }
    return true;
}

}  // namespace platform
