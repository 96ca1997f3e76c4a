#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/TestWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

// A fresh engine on the default portrait screen (1080 × 1920) with one overlay canvas, and
// helpers that place elements by their rect in canvas units from the parent's bottom-left.
class UiScene {
  public:
    UiScene();

    // A root canvas with a GraphicRaycaster.
    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // A child of `parent` anchored at its bottom-left, covering `area` of it.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Rect area);
    // Gives `object` a rect transform anchored at its parent's bottom-left, covering `area`.
    static RectTransform* PlaceRect(GameObject* object, Rect area);
    template <class T>
    T* Make(const std::string& name, GameObject* parent, Rect area) {
        return MakeRect(name, parent, area)->AddComponent<T>();
    }

    EventSystem& events() { return *EventSystem::current(); }
    // Names of the elements under a screen point, topmost first.
    std::vector<std::string> HitNames(Vector2 screenPoint);
    // Press and release at one point; what was clicked.
    GameObject* Tap(Vector2 screenPoint, int pointerId = 0);
    // Press at `from`, move in `steps` even steps to `to`, release there.
    void DragPointer(Vector2 from, Vector2 to, int steps = 4, int pointerId = 0);

    TestWorld world;
    Canvas* canvas = nullptr;
};

class UiTest : public ::testing::Test, public UiScene {};

}  // namespace platform::testing
