#pragma once

#include "platform/math/MathTypes.h"

namespace platform {

enum class ScreenOrientation : int {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// The phone's display. Headless it is a portrait phone; tests and the executable may set it.
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();

    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    static void SetOrientation(ScreenOrientation orientation);
    // Back to the default phone (each engine starts from it).
    static void Reset();
};

}  // namespace platform
