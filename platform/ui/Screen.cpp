/*
 * Holds the display's values in one shared Display that all the static methods read and write.
 * SetResolution also resets the safe area, so a custom safe area has to be set after it.
 */
#include "platform/ui/Screen.h"

namespace platform {
namespace {

struct Display {
    int width = 1080;
    int height = 1920;
    float dpi = 420.f;
    Rect safeArea{0.f, 0.f, 1080.f, 1920.f};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

Display& State() {
    // Built on first use, so it is ready even for a caller running during static initialisation.
    static Display display;
    return display;
}

}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}

void Screen::SetResolution(int width, int height) {
    // One bad dimension rejects both, so width, height and safe area keep agreeing.
    if (width <= 0 || height <= 0) return;
    State().width = width;
    State().height = height;
    State().safeArea = Rect{0.f, 0.f, float(width), float(height)};
}
void Screen::SetDpi(float dpi) {
    if (dpi > 0.f) State().dpi = dpi;
}
void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}
void Screen::Reset() {
    State() = Display{};
}

}  // namespace platform
