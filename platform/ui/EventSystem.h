#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/loop/EngineSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// The UI's input, one per engine. At the start of every frame, right after the input layer
// has delivered the frame's touches, it fits the root canvases to the screen and turns each
// touch (Input::GetTouch) into pointer events for the UI elements under it:
//   press    the first object up the hierarchy with a down handler takes the press (else the
//            first with a click handler); two presses of one object within 0.3 s count as a
//            double click (clickCount 2);
//   move     past the drag threshold, the first object with a drag handler begins dragging;
//            if that is not what took the press, the press is released and will not click;
//   release  pointer up to what took the press, a click if that is also the click handler
//            under the pointer now, then the drop on what lies there and the end of the drag.
// Anything else may feed pointers through ProcessPointer (the headless click does).
class EventSystem : public EngineSystem {
  public:
    static constexpr double kDoubleClickSeconds = 0.3;

    // The current engine's event system; null when no engine runs.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }
    // Pixels a pointer must move before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The UI elements under a screen point, topmost first: the active, enabled ray-target
    // graphics whose rect holds the point, on canvases that are drawn and have an enabled
    // GraphicRaycaster, and under no canvas group that lets rays through. Overlay canvases
    // come before camera canvases, then higher sorting orders, then nearer camera planes,
    // then, within a canvas, what is drawn later; among separate canvases otherwise equal,
    // the one later in the hierarchy is on top.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // Whether a pointer (any, or the one given) lies over a UI element: a touch on the
    // interface rather than on the scene. A lifted pointer counts until the next frame.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    // One phase of one pointer (pixels from the bottom-left). Returns what was clicked,
    // if this was a release that clicked.
    Ref<GameObject> ProcessPointer(int pointerId, TouchPhase phase, Vector2 position);

    void OnFrameBegin() override;

  private:
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    Ref<GameObject> Release(PointerEventData& data);
    RaycastResult FirstHit(Vector2 screenPoint);
    // Clears the selection when a press lands outside the selected control.
    void DeselectIfPressedElsewhere(GameObject* pressed);

    std::map<int, PointerEventData> pointers_;
    // Pointers lifted during the frame, forgotten at the next; a set, as a burst lifts many.
    std::set<int> lifted_;
    Ref<GameObject> selected_;
    // The last object pressed (by any pointer), to count quick presses of it as one series.
    Ref<GameObject> lastPress_;
    double lastClickTime_ = 0.0;
    int lastClickCount_ = 0;
    int pixelDragThreshold_ = 10;
};

}  // namespace platform
