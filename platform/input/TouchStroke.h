#pragma once

#include "platform/math/MathTypes.h"

namespace platform {

// A finger's stroke across the screen, as the game's swipes are made of: a free finger down,
// even moves over kSeconds, up at the end. Script and window input both make their swipes here,
// so a swipe is the same stroke whichever way it was asked for.
class TouchStroke {
  public:
    // Well past the game's swipe thresholds in time and length.
    static constexpr float kSeconds = 0.15f;
    static constexpr float kSwipeCentimetres = 4.f;

    // The frames a stroke's moves take at the current frame rate: at least 2.
    static int Frames();
    // Seconds between two points of a stroke at the current frame rate.
    static double Step();
    // A swipe's two ends: kSwipeCentimetres across the middle of the screen along `direction`.
    static void SwipeEnds(Vector2 direction, Vector2& from, Vector2& to);
    // Injects the stroke of a swipe along `direction`.
    static void Swipe(Vector2 direction);
    // Injects a stroke from `from` to `to` (pixels from the bottom-left of the screen).
    static void Drag(Vector2 from, Vector2 to);
};

}  // namespace platform
