/*
 * Keeps the pixels in one array, row after row, so with a width of 4 the pixel (1, 2) is at index
 * 2 * 4 + 1 = 9.
 */
#include "platform/ui/Texture2D.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(platform::Texture2D, "Texture2D") {}

namespace platform {

Texture2D::Texture2D(int width, int height) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(size_t(width) * size_t(height), Color{0.f, 0.f, 0.f, 0.f});
}

Color Texture2D::GetPixel(int x, int y) const {
    // Must come before the clamps, whose upper bound would be -1 for an empty texture.
    if (pixels_.empty()) return Color{0.f, 0.f, 0.f, 0.f};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[size_t(y) * size_t(width_) + size_t(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = color;
}

}  // namespace platform
