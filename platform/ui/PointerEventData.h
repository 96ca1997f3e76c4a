#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/ui/GraphicRaycaster.h"

namespace platform {

// What the event system knows of one pointer (a finger) while it is down, handed to every
// pointer handler. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.f};
    // Movement since the pointer's previous event.
    Vector2 delta{0.f};
    Vector2 pressPosition{0.f};
    // What lies under the pointer now, and what lay under it when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (its down handler, else its click handler), the object
    // actually touched, and the object that takes the drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // Unscaled time of the press, and 2 for the second quick press on the same object, ...
    double clickTime = 0.0;
    int clickCount = 0;
    // True from the press until the release (or until a drag takes the pointer away).
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler may clear it (when the drag begins) to drag from the first movement.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta != Vector2(0.f); }
};

}  // namespace platform
