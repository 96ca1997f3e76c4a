#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

struct UiFields;

// Settings shared by a whole UI subtree: its alpha, whether its controls take input and
// whether its graphics stop rays. Groups combine down the hierarchy until one ignores the
// groups above it.
class CanvasGroup : public Behaviour {
    PLATFORM_TYPE(CanvasGroup, Behaviour)

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // Whether `allows` holds for every enabled group on `transform` and above it, up to the
    // first object whose group ignores its parents.
    static bool AllGroupsAllow(const Transform* transform, bool (CanvasGroup::*allows)() const);
    // The product of the alphas of those same groups: how opaque `transform`'s graphics show.
    static float CombinedAlpha(const Transform* transform);

  private:
    friend struct UiFields;
    // Calls `visit` on each of those groups, nearest first, until it returns false.
    template <class F>
    static void VisitGroups(const Transform* transform, F visit);

    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
