/*
 * Takes a snapshot of what places a root canvas among others and compares two snapshots key by
 * key, so a later change to the canvas needs a new CanvasOrder.
 */
#include "platform/ui/CanvasOrder.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

std::vector<int> HierarchyOrder(const Transform& transform) {
    std::vector<int> order;
    for (const Transform* t = &transform; t; t = t->parent()) order.push_back(t->GetSiblingIndex());
    const int scene = transform.gameObject()->scene();
    // Kept objects are drawn after the scenes'.
    order.push_back(scene == World::kKeptScene ? std::numeric_limits<int>::max() : scene);
    // Reversed so that vectors compare from the scene down: {0, 2} comes after {0, 1, 5}, and a
    // parent before its own child.
    std::reverse(order.begin(), order.end());
    return order;
}

}  // namespace

// distance_ reads overlay_, so overlay_ must stay declared before it. Overlays get 0, which keeps
// their plane distance from ordering them.
CanvasOrder::CanvasOrder(const Canvas& root)
    : overlay_(root.rendersAsOverlay()),
      sortingOrder_(root.sortingOrder()),
      distance_(overlay_ ? 0.f : root.planeDistance()),
      hierarchy_(HierarchyOrder(*root.transform())) {}

bool CanvasOrder::DrawnOver(const CanvasOrder& other) const {
    if (overlay_ != other.overlay_) return overlay_;
    if (sortingOrder_ != other.sortingOrder_) return sortingOrder_ > other.sortingOrder_;
    if (distance_ != other.distance_) return distance_ < other.distance_;
    return hierarchy_ > other.hierarchy_;
}

}  // namespace platform
