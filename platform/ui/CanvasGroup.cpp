/*
 * Walks from a transform up to the root and combines the enabled canvas groups on the way.
 * VisitGroups does the walk and decides where it ends; AllGroupsAllow stops it at the first
 * refusal, while CombinedAlpha multiplies through to the end. With no groups the results are true
 * and 1.
 */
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

template <class F>
void CanvasGroup::VisitGroups(const Transform* transform, F visit) {
    for (const Transform* t = transform; t; t = t->parent()) {
        bool lastGroup = false;
        for (const CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over entirely, so its ignoreParentGroups does not end the
            // walk either.
            if (!group->isActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            lastGroup = lastGroup || group->ignoreParentGroups_;
        }
        // Checked after the inner loop, so that other groups on the same object still count.
        if (lastGroup) break;
    }
}

bool CanvasGroup::AllGroupsAllow(const Transform* transform, bool (CanvasGroup::*allows)() const) {
    bool allowed = true;
    VisitGroups(transform, [&](const CanvasGroup& group) {
        allowed = (group.*allows)();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const Transform* transform) {
    float alpha = 1.f;
    VisitGroups(transform, [&](const CanvasGroup& group) {
        alpha *= group.alpha_;
        return true;
    });
    return alpha;
}

}  // namespace platform
