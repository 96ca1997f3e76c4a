/*
 * Builds small interface scenes and drives pointers through them for tests. The helpers put
 * objects in one TestWorld, and the hit and pointer helpers then go through the current
 * EventSystem, so the scene has to exist before a tap.
 */
#include "platform/ui/UiScene.h"

#include "platform/ui/GraphicRaycaster.h"

namespace platform::testing {

UiScene::UiScene() {
    canvas = MakeCanvas("Canvas");
}

Canvas* UiScene::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = world.Create(name);
    auto* made = object->AddComponent<Canvas>();
    made->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return made;
}

GameObject* UiScene::MakeRect(const std::string& name, GameObject* parent, Rect area) {
    GameObject* object = world.Create(name, parent);
    PlaceRect(object, area);
    return object;
}

RectTransform* UiScene::PlaceRect(GameObject* object, Rect area) {
    auto* rect = object->AddComponent<RectTransform>();
    // With both anchors on one corner the size delta is the size itself, and with a zero pivot the
    // anchored position is the bottom-left corner.
    rect->SetAnchorMin(Vector2(0.f));
    rect->SetAnchorMax(Vector2(0.f));
    rect->SetPivot(Vector2(0.f));
    rect->SetSizeDelta(Vector2(area.width, area.height));
    rect->SetAnchoredPosition(Vector2(area.x, area.y));
    return rect;
}

std::vector<std::string> UiScene::HitNames(Vector2 screenPoint) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : events().RaycastAll(screenPoint))
        names.push_back(hit.gameObject->name());
    return names;
}

GameObject* UiScene::Tap(Vector2 screenPoint, int pointerId) {
    events().ProcessPointer(pointerId, TouchPhase::Began, screenPoint);
    return events().ProcessPointer(pointerId, TouchPhase::Ended, screenPoint).Get();
}

void UiScene::DragPointer(Vector2 from, Vector2 to, int steps, int pointerId) {
    events().ProcessPointer(pointerId, TouchPhase::Began, from);
    // Four steps from x 0 to 100 move to 25, 50, 75 and 100. Zero steps skip the loop, so nothing
    // divides by zero.
    for (int i = 1; i <= steps; ++i)
        events().ProcessPointer(pointerId, TouchPhase::Moved,
                                from + (to - from) * (float(i) / float(steps)));
    events().ProcessPointer(pointerId, TouchPhase::Ended, to);
}

}  // namespace platform::testing
