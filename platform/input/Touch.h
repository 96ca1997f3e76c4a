#pragma once

#include "platform/math/MathTypes.h"

namespace platform {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// A finger on the screen during one frame.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Pixels from the bottom-left corner of the screen.
    Vector2 position{0.f};
    // Movement since the previous frame, in pixels.
    Vector2 deltaPosition{0.f};
    // 2 for the second of two quick taps at the same spot, and so on.
    int tapCount = 1;
};

// The finger has left the screen (or the system took the touch away) in this frame.
inline bool IsTouchOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace platform
