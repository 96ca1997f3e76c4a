#pragma once

#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/Touch.h"
#include "platform/math/MathTypes.h"

namespace platform {

// The engine's input: this frame's touches, keys by name ("escape", "space", "left", "a", the
// keypad's "[1]"...) and the mouse as a phone reports it, from the first touch. Fed by a window
// or, headless, by the injection calls below; an injected event shows in the next frame (see
// InputSystem).
class Input {
  public:
    static int touchCount();
    // A default touch (and a log line) for an index out of range.
    static Touch GetTouch(int index);

    // Held, or gone down / up in this frame. An unknown key name logs and reads false.
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);

    // Only button 0 exists: it is the first touch.
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- injection (tests and the headless executable)
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectKeyDown(const std::string& name);
    static void InjectKeyUp(const std::string& name);
    // Delivered with the first frame whose unscaled time reaches `time`.
    static void Schedule(double time, InputEvent event);

    // Strokes of a free finger, starting with the next frame. A tap is down one frame and up
    // the next; a double tap is two of them back to back.
    static void InjectTap(Vector2 position);
    static void InjectDoubleTap(Vector2 position);
    // Down at `from`, then `frames` even steps towards `to` spread over `seconds`, the last
    // one lifting the finger at `to`.
    static void InjectSwipe(Vector2 from, Vector2 to, float seconds, int frames);
};

}  // namespace platform
