#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/MathTypes.h"

namespace platform {

// A picture in memory: width × height RGBA pixels, row by row from the bottom-left.
class Texture2D : public Object {
    PLATFORM_TYPE(Texture2D, Object)

    Texture2D() = default;
    // Transparent black, and empty for a size that is not positive.
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Color>& pixels() const { return pixels_; }

    // Coordinates outside the texture are clamped to its edge; an empty texture reads clear.
    Color GetPixel(int x, int y) const;
    // Outside the texture it does nothing.
    void SetPixel(int x, int y, Color color);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace platform
