/*
 * Turns anchors, pivot, anchored position and size into a local position, and answers rectangle
 * and hit queries from the same values. Setters store their value and call ApplyLayout, which
 * writes the position and passes down through the child rects. Moves made from outside come back
 * through OnTransformChanged, which converts them into an anchored position. The size is not
 * stored: rect() works it out on each call, asking the parent's rect in turn.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/ui/UiFields.h"

namespace platform {

template <>
void UiFields::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin_);
    type.Field("anchorMax", &RectTransform::anchorMax_);
    type.Field("pivot", &RectTransform::pivot_);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    type.Field("sizeDelta", &RectTransform::sizeDelta_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::RectTransform, "RectTransform") {
    platform::UiFields::Describe(type);
}

namespace platform {

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    ApplyLayout();
}

// The anchored position and size stay as they are, so the rectangle itself shifts: at width 100,
// going from pivot 0.5 to 0 moves its left offset from -50 to 0.
void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2(1.f) - pivot_);
}

// Moves the lower-left corner while the upper-right one stays. With position 0, size 100 and pivot
// 0.5, an offset of -30 gives change 20, size 80 and position 10, so offsetMax() is still 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2(1.f) - pivot_);
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    ApplyLayout();
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRect();
    // With anchors at 0 and 1, a parent width of 200 and a sizeDelta_ of -20, the width is 180 and
    // x is -90 for a pivot of 0.5.
    const Vector2 size =
        (anchorMax_ - anchorMin_) * Vector2(parent.width, parent.height) + sizeDelta_;
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0.f), Vector3(r.x, r.yMax(), 0.f), Vector3(r.xMax(), r.yMax(), 0.f),
            Vector3(r.xMax(), r.y, 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

std::optional<Vector2> RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    // Screen-space canvases face the viewer: the ray runs along +z through the point.
    const Vector3 origin = InverseTransformPoint(Vector3(screenPoint, 0.f));
    const Vector3 direction = InverseTransformVector(Vector3(0.f, 0.f, 1.f));
    if (std::abs(direction.z) < 1e-6f) return std::nullopt;
    // Solves for the point on the ray where local z is 0: an origin z of -5 and a direction z of 1
    // give a factor of 5. The edge-on test above keeps the divisor away from zero.
    const Vector3 hit = origin + direction * (-origin.z / direction.z);
    return Vector2(hit);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto local = ScreenPointToLocalPoint(screenPoint);
    return local && rect().Contains(*local);
}

void RectTransform::Awake() {
    // Authored values are bound straight to the fields and bypass the setters, so no layout has
    // run for them yet.
    ApplyLayout();
}

void RectTransform::OnTransformChanged() {
    const Vector3 local = localPosition();
    // Moved through the Transform API, or re-parented keeping its world position: the
    // anchored position follows the move.
    if (local != laidOutPosition_) {
        anchoredPosition_ = Vector2(local) - AnchorReference();
        laidOutPosition_ = local;
    }
    // A new parent rect: lay out again (a re-parent keeping local values keeps the anchored
    // position, as UI code expects of SetParent(parent, false)).
    if (parent() != laidOutParent_) ApplyLayout();
}

Rect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 origin(parent.x, parent.y);
    const Vector2 size(parent.width, parent.height);
    const Vector2 low = origin + anchorMin_ * size;
    const Vector2 high = origin + anchorMax_ * size;
    // The pivot picks a point between the two anchors. In a parent 200 wide with a centred pivot,
    // anchors 0 and 1 lie at -100 and 100, and a pivot of 0 counts from -100.
    return low + (high - low) * pivot_;
}

void RectTransform::ApplyLayout() {
    const Vector2 laidOut = AnchorReference() + anchoredPosition_;
    const Vector3 local(laidOut, localPosition().z);
    // Recorded first, so the change notice of our own write reads as no move.
    laidOutPosition_ = local;
    laidOutParent_ = parent();
    if (local != localPosition()) SetLocalPosition(local);
    // Done even when this position did not change, since a new size or pivot alters the rect the
    // children are laid out in.
    for (Transform* child : children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->ApplyLayout();
}

}  // namespace platform
