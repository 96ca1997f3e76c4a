/*
 * Turns touches into press, drag, click and drop calls on UI objects. OnFrameBegin forgets lifted
 * pointers, refits the canvases and passes the frame's touches to ProcessPointer, which hands each
 * to Press, Drag or Release with the topmost hit from RaycastAll. A pointer's entry in pointers_
 * carries its state between those calls, so a pointer must begin before it can move or end. The
 * last press and the selection are shared by all pointers.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

// After the input system (10), which delivers the frame's touches.
PLATFORM_ENGINE_SYSTEM(EventSystem, 20);

// A hit with what orders it among the hits of other canvases.
struct RankedHit {
    RaycastResult result;
    CanvasOrder canvas;
};

bool DrawnOver(const RankedHit& a, const RankedHit& b) {
    if (a.canvas != b.canvas) return a.canvas.DrawnOver(b.canvas);
    return a.result.depth > b.result.depth;
}

}  // namespace

EventSystem* EventSystem::current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    Canvas::ForceUpdateCanvases();
    std::vector<RankedHit> ranked;
    for (const GraphicRaycaster* raycaster :
         World::Current().FindObjectsOfType<GraphicRaycaster>()) {
        std::vector<RaycastResult> hits;
        raycaster->Raycast(screenPoint, hits);
        if (hits.empty()) continue;
        // Hits rank by the root canvas, so nested canvases share its place.
        const Canvas* root = raycaster->canvas()->rootCanvas();
        const CanvasOrder order(*root);
        for (RaycastResult& hit : hits) ranked.push_back(RankedHit{std::move(hit), order});
    }
    // Stable, so hits that tie keep the order in which they were gathered.
    std::stable_sort(ranked.begin(), ranked.end(), DrawnOver);
    std::vector<RaycastResult> results;
    for (RankedHit& hit : ranked) results.push_back(std::move(hit.result));
    return results;
}

bool EventSystem::IsPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& pointer) {
        return bool(pointer.second.pointerCurrentRaycast.gameObject);
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerCurrentRaycast.gameObject;
}

Ref<GameObject> EventSystem::ProcessPointer(int pointerId, TouchPhase phase, Vector2 position) {
    const bool lifted = lifted_.count(pointerId) > 0;
    // A new press is accepted even if the same pointer was lifted earlier in this frame; its old
    // data is replaced.
    if (phase == TouchPhase::Began) {
        lifted_.erase(pointerId);
        PointerEventData& data = pointers_[pointerId];
        data = PointerEventData{};
        data.pointerId = pointerId;
        data.position = data.pressPosition = position;
        Press(data);
        return {};
    }
    auto it = pointers_.find(pointerId);
    // A lifted pointer stays in pointers_ until the next frame, so being found is not enough.
    if (it == pointers_.end() || lifted) {
        Log::Warning("[EventSystem] pointer " + std::to_string(pointerId) +
                     " is not down; its event is ignored");
        return {};
    }
    PointerEventData& data = it->second;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = FirstHit(position);
    if (!IsTouchOver(phase)) {
        Drag(data);
        return {};
    }
    // Marked before Release runs handlers, so a further move or end for this pointer is ignored.
    // The entry itself stays for IsPointerOverGameObject.
    lifted_.insert(pointerId);
    return Release(data);
}

void EventSystem::OnFrameBegin() {
    // Done before the new touches are processed, since pointers they lift must last through this
    // frame.
    for (int pointerId : lifted_) pointers_.erase(pointerId);
    lifted_.clear();
    Canvas::ForceUpdateCanvases();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        ProcessPointer(touch.fingerId, touch.phase, touch.position);
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.pointerCurrentRaycast = data.pointerPressRaycast = FirstHit(data.position);
    data.eligibleForClick = true;
    data.pressed = true;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Runs before the down handlers, so a selection one of them makes is kept.
    DeselectIfPressedElsewhere(over);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, data, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the click handler takes the press, so that Release can match it for a
    // click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Time::unscaledTime();
    // The gap is measured from the previous press, so presses of one object at 1.0, 1.2 and 1.4 s
    // count 1, 2 and 3. A press that nothing takes clears lastPress_ and breaks the series.
    const bool again =
        pressed && pressed == lastPress_.Get() && now - lastClickTime_ < kDoubleClickSeconds;
    data.clickCount = again ? lastClickCount_ + 1 : 1;
    data.clickTime = now;
    lastPress_ = pressed;
    lastClickTime_ = now;
    lastClickCount_ = data.clickCount;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    const float threshold = float(pixelDragThreshold_);
    // Distance is measured from the press point and compared squared: at the default 10 pixels, a
    // move of (6, 8) gives 100 and starts the drag.
    if (!data.dragging &&
        (!data.useDragThreshold ||
         SqrMagnitude(data.position - data.pressPosition) >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag of something else takes the pointer from what it pressed: no click then.
    if (data.pointerPress != data.pointerDrag) {
        // Once pointerPress is empty, later moves pass through here without sending another
        // pointer up. If the pressed object is also the dragged one, this is skipped and a click
        // stays possible.
        data.pressed = false;
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = data.rawPointerPress = {};
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

Ref<GameObject> EventSystem::Release(PointerEventData& data) {
    data.pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                              &IPointerUpHandler::OnPointerUp);
    Ref<GameObject> clicked;
    // Looked up from what lies under the pointer now, so a press that slid onto another control
    // does not click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(
        data.pointerCurrentRaycast.gameObject.Get());
    if (data.eligibleForClick && clickHandler && data.pointerPress == clickHandler) {
        clicked = clickHandler;
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data,
                                                     &IPointerClickHandler::OnPointerClick);
    }
    // The drag state is cleared only after the drop and end-drag handlers have run, since the data
    // they receive carries it.
    const bool dragged = data.pointerDrag && data.dragging;
    if (dragged)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                      data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.pointerPress = data.rawPointerPress = {};
    if (dragged)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data,
                                                &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = {};
    return clicked;
}

RaycastResult EventSystem::FirstHit(Vector2 screenPoint) {
    auto results = RaycastAll(screenPoint);
    return results.empty() ? RaycastResult{} : std::move(results.front());
}

// The search goes up the hierarchy, so a press on a child without a Selectable of its own keeps
// its selected parent; a press on empty space finds none and clears the selection.
void EventSystem::DeselectIfPressedElsewhere(GameObject* pressed) {
    if (selected_ && ExecuteEvents::GetEventHandler<Selectable>(pressed) != selected_.Get())
        selected_ = {};
}

}  // namespace platform
