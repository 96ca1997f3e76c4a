/*
 * Scrolls content by writing its anchored position, from drags or from a normalized position. Both
 * ways compare the view's and the content's bounds in the view rect's local space. A drag records
 * its start in OnBeginDrag, and OnDrag works out each position from that start. Neither way raises
 * the event: LateUpdate notices that the bounds differ from the stored ones and invokes
 * onValueChanged_ once.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/UiFields.h"

namespace platform {
namespace {

[[maybe_unused]] const bool movementRegistered = RegisterEnum<ScrollRect::MovementType>(
    "ScrollRect.MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});

}  // namespace

template <>
void UiFields::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content_);
    type.Field("horizontal", &ScrollRect::horizontal_);
    type.Field("vertical", &ScrollRect::vertical_);
    type.Field("movementType", &ScrollRect::movementType_);
    type.Field("viewport", &ScrollRect::viewport_);
    type.Field("onValueChanged", &ScrollRect::onValueChanged_);
}

}  // namespace platform

PLATFORM_REGISTER(platform::ScrollRect, "ScrollRect") {
    platform::UiFields::Describe(type);
}

namespace platform {

RectTransform* ScrollRect::viewRect() const {
    return viewport_ ? viewport_.Get() : dynamic_cast<RectTransform*>(transform());
}

Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(NormalizedPosition(0), NormalizedPosition(1));
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each call measures the bounds afresh and changes one axis, so the second keeps what the
    // first wrote.
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const auto cursor = LocalCursor(eventData);
    if (!isActiveAndEnabled() || !content_ || !cursor) return;
    pointerStart_ = *cursor;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const auto cursor = LocalCursor(eventData);
    if (!dragging_ || !isActiveAndEnabled() || !content_ || !cursor) return;
    // Counted from the start of the drag, not from the last event, so movement cut off at an end
    // does not build up an error. A pointer going from 10 to 60 with the content starting at 0
    // asks for 50.
    Vector2 position = contentStart_ + (*cursor - pointerStart_);
    position += OffsetToStayInView(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnEnable() {
    // Takes the present bounds as the baseline, so that enabling alone raises no event.
    previousView_ = ViewBounds();
    previousContent_ = ContentBounds();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    if (view == previousView_ && content == previousContent_) return;
    // Stored before the listeners run: if one of them scrolls the content, the next LateUpdate
    // sees the difference and tells of it.
    previousView_ = view;
    previousContent_ = content;
    onValueChanged_.Invoke(normalizedPosition());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = viewRect();
    if (!view) return {};
    const Rect r = view->rect();
    return Bounds{Vector2(r.x, r.y), Vector2(r.xMax(), r.yMax())};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* view = viewRect();
    if (!view || !content_) return {};
    // Inverted infinite bounds let the first corner set both ends. Taking all four corners gives
    // the enclosing box even when the content is rotated against the view.
    Bounds bounds{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector3& corner : content_->GetWorldCorners()) {
        const Vector2 local(view->InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    const Vector2 viewSize = ViewBounds().size();
    Vector2 size = bounds.size();
    Vector2 centre = (bounds.min + bounds.max) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - size[axis];
        if (excess <= 0.f) continue;
        // Shifts the centre so that the growth goes away from the pivot. For a view of 0..100 and
        // content at 40..100 with pivot 1, the excess is 40, the centre goes from 70 to 50 and the
        // bounds become 0..100, with the top edge kept.
        centre[axis] -= excess * (content_->pivot()[axis] - 0.5f);
        size[axis] = viewSize[axis];
    }
    return Bounds{centre - size * 0.5f, centre + size * 0.5f};
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    // Nothing is hidden when the sizes match, so this avoids dividing by zero and answers with one
    // end or the other.
    if (hidden <= 0.f || Mathf::Approximately(content.size()[axis], view.size()[axis]))
        return view.min[axis] > content.min[axis] ? 1.f : 0.f;
    // For a view starting at 0 and 100 long, content at -50..250 hides 200 and gives 50 / 200 =
    // 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float position, int axis) {
    if (!content_) return;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.size()[axis] - view.size()[axis];
    Vector2 anchored = content_->anchoredPosition();
    // Inverts NormalizedPosition. In that same case a position of 0.5 wants the content's lower
    // edge at -100, so the anchored position changes by -50. The horizontal_ and vertical_
    // switches are not consulted here; they limit drags only.
    const float target = anchored[axis] + (view.min[axis] - position * hidden) - content.min[axis];
    if (std::abs(anchored[axis] - target) <= 0.01f) return;
    anchored[axis] = target;
    content_->SetAnchoredPosition(anchored);
}

Vector2 ScrollRect::OffsetToStayInView(Vector2 delta) const {
    Vector2 offset(0.f);
    if (movementType_ == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const Vector2 min = content.min + delta;
    const Vector2 max = content.max + delta;
    if (horizontal_) {
        // ContentBounds is at least as large as the view, so a gap can open at one end only.
        // Content at 0..300 moved by 20 in a view of 0..100 leaves a gap of 20 and gets -20 back.
        if (min.x > view.min.x)
            offset.x = view.min.x - min.x;
        else if (max.x < view.max.x)
            offset.x = view.max.x - max.x;
    }
    if (vertical_) {
        if (max.y < view.max.y)
            offset.y = view.max.y - max.y;
        else if (min.y > view.min.y)
            offset.y = view.min.y - min.y;
    }
    return offset;
}

// Needs content_ to be set, which OnDrag checks before calling.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    const Vector2 current = content_->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) content_->SetAnchoredPosition(position);
}

std::optional<Vector2> ScrollRect::LocalCursor(const PointerEventData& eventData) const {
    const RectTransform* view = viewRect();
    return view ? view->ScreenPointToLocalPoint(eventData.position) : std::nullopt;
}

}  // namespace platform
