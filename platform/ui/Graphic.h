#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace platform {

class Canvas;
class RectTransform;
struct UiFields;

// Something drawn on a canvas: images and texts. It may take rays (raycastTarget), which is
// how the UI hit test finds what lies under a touch.
class Graphic : public Behaviour {
    PLATFORM_TYPE(Graphic, Behaviour)

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // The nearest active and enabled canvas on this object or above it.
    Canvas* canvas() const;
    // Whether a ray at `screenPoint` hits this graphic: drawn, a ray target, inside its rect
    // and under no canvas group that lets rays through.
    bool Raycast(Vector2 screenPoint) const;

    void Awake() override;

  private:
    friend struct UiFields;

    Color color_{1.f, 1.f, 1.f, 1.f};
    bool raycastTarget_ = true;
};

}  // namespace platform
