#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

namespace platform {

struct UiFields;

// A scroll view: dragging moves its content inside the viewport (its own rect when no
// viewport is set) along the allowed axes. The normalized position is 0 at the left/bottom
// end of the content and 1 at the right/top end. Content is kept inside the viewport unless
// movement is unrestricted; headless there is no elastic bounce and no inertia, so Elastic
// stops at the ends as Clamped does. onValueChanged tells the normalized position after a
// frame in which the content or the viewport moved. Drag events may be forwarded to it.
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    PLATFORM_TYPE(ScrollRect, Behaviour)

    enum class MovementType : int { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    // The viewport, or this object's own rect.
    RectTransform* viewRect() const;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }
    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    friend struct UiFields;
    // Axis-aligned bounds in the view rect's local space.
    struct Bounds {
        Vector2 min{0.f};
        Vector2 max{0.f};
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    Bounds ViewBounds() const;
    // The content's bounds, grown to the view's size where it is smaller (around its pivot).
    Bounds ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float position, int axis);
    // How far the content, moved by `delta`, would have to move back to stay in the view.
    Vector2 OffsetToStayInView(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    std::optional<Vector2> LocalCursor(const PointerEventData& eventData) const;

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    Ref<RectTransform> viewport_;
    UIEvent<Vector2> onValueChanged_;

    bool dragging_ = false;
    Vector2 pointerStart_{0.f};
    Vector2 contentStart_{0.f};
    Bounds previousView_;
    Bounds previousContent_;
};

}  // namespace platform
