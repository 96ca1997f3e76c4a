#pragma once

#include <array>
#include <optional>

#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"

namespace platform {

struct UiFields;

// A transform laid out inside its parent's rectangle: anchors (fractions of the parent rect),
// a pivot (fraction of its own rect), the pivot's offset from the anchors and the size beyond
// the anchors. The anchored position is what is kept: when the parent rect changes, the local
// position follows. Under a screen-space canvas, world units are screen pixels.
class RectTransform : public Transform {
    PLATFORM_TYPE(RectTransform, Transform)

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // In local space, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // Where the screen ray through `screenPoint` meets this rect's plane, in local space; none
    // when the rect is seen edge-on.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Lays out the authored values once the object is whole.
    void Awake() override;

  protected:
    void OnTransformChanged() override;

  private:
    friend struct UiFields;
    Rect ParentRect() const;
    // The point of the parent rect that the anchored position counts from.
    Vector2 AnchorReference() const;
    // Writes the local position from the anchored position, then lays out the children,
    // whose parent rect may have changed.
    void ApplyLayout();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.f, 0.f};
    Vector2 sizeDelta_{100.f, 100.f};
    // What the last layout wrote, to tell a move through the Transform API from our own.
    Vector3 laidOutPosition_{0.f, 0.f, 0.f};
    const Transform* laidOutParent_ = nullptr;
};

}  // namespace platform
