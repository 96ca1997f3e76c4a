#pragma once

#include <vector>

namespace platform {

class Canvas;

// Where a root canvas's graphics stand among other canvases': overlays over camera canvases,
// then the higher sorting order, then the nearer camera canvas, then the later one in the
// hierarchy (kept objects after the scenes'). The hit test and the drawing both go by it.
class CanvasOrder {
  public:
    explicit CanvasOrder(const Canvas& root);

    // Whether this canvas is drawn over `other`; false for two at the same place.
    bool DrawnOver(const CanvasOrder& other) const;
    friend bool operator==(const CanvasOrder&, const CanvasOrder&) = default;

  private:
    bool overlay_;
    int sortingOrder_;
    float distance_;
    // Scene, then sibling indices from the root down.
    std::vector<int> hierarchy_;
};

}  // namespace platform
