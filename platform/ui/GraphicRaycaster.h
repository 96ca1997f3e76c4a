#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace platform {

class Canvas;
struct RaycastResult;
struct UiFields;

// What lets the graphics of the canvas on its object take touches. Disabled, the canvas is
// passed over by the UI hit test. It can also let 3D colliders standing in front of a camera
// canvas (hit by the camera's ray nearer than the canvas plane) block the touches meant for
// it; there are no 2D colliders in this engine, so TwoD blocks nothing.
class GraphicRaycaster : public Behaviour {
    PLATFORM_TYPE(GraphicRaycaster, Behaviour)

    enum class BlockingObjects : int { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    BlockingObjects blockingObjects() const { return blockingObjects_; }
    void SetBlockingObjects(BlockingObjects blocking) { blockingObjects_ = blocking; }

    Canvas* canvas() const;
    // Appends the graphics of its canvas that a ray at `screenPoint` hits, in any order (the
    // event system sorts them).
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

  private:
    friend struct UiFields;
    bool IsBlockedBySceneAt(Vector2 screenPoint, const Canvas& canvas) const;

    BlockingObjects blockingObjects_ = BlockingObjects::None;
};

// One element under a screen point, as the UI hit test reports it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    Vector2 screenPosition{0.f};
    // Draw order within the root canvas: higher is drawn later, over lower.
    int depth = 0;
    // The root canvas's sorting order.
    int sortingOrder = 0;
    // From the canvas's camera (camera canvases; 0 for overlays).
    float distance = 0.f;

    bool isValid() const { return gameObject && module; }
};

}  // namespace platform
