#pragma once

#include <string>
#include <vector>

#include "platform/math/MathTypes.h"

namespace platform {

// The immediate-mode GUI pass. Headless nothing is drawn: labels and buttons of the current
// frame are recorded for tests, and buttons are never pressed.
class Gui {
  public:
    struct Element {
        enum class Kind { Label, Button, Box } kind;
        Rect rect;
        std::string text;
    };

    static void Label(const Rect& rect, const std::string& text);
    static bool Button(const Rect& rect, const std::string& text);
    static void Box(const Rect& rect, const std::string& text);

    static const std::vector<Element>& Recorded();
    // Called by the loop before each pass.
    static void BeginPass();
};

}  // namespace platform
