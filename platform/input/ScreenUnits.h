#pragma once

#include "platform/math/MathTypes.h"
#include "platform/ui/Screen.h"

namespace platform {

// Gesture distances are physical, so a swipe means the same on every screen density.
inline float PixelsToCentimetres(float pixels) {
    return pixels / Screen::dpi() * 2.54f;
}
inline Vector2 PixelsToCentimetres(Vector2 pixels) {
    return pixels / Screen::dpi() * 2.54f;
}

}  // namespace platform
