/*
 * Turns a swipe direction into two screen points around the middle and injects the stroke between
 * them, timed in whole frames of the current rate.
 */
#include "platform/input/TouchStroke.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/ui/Screen.h"

namespace platform {

int TouchStroke::Frames() {
    // At the default 30 frames per second, 0.15 s is 4.5 frames, which lround takes to 5; at 5 it
    // gives 1, raised to 2.
    return std::max(2, int(std::lround(kSeconds * Application::EffectiveFrameRate())));
}

double TouchStroke::Step() {
    return double(kSeconds) / Frames();
}

void TouchStroke::SwipeEnds(Vector2 direction, Vector2& from, Vector2& to) {
    // Centimetres to inches to pixels: at 254 dpi, 4 cm is 400 pixels, 200 on each side of the
    // centre for a direction of length 1.
    const float length = kSwipeCentimetres / 2.54f * Screen::dpi();
    const Vector2 centre(Screen::width() / 2.f, Screen::height() / 2.f);
    from = centre - direction * (length / 2.f);
    to = centre + direction * (length / 2.f);
}

void TouchStroke::Swipe(Vector2 direction) {
    Vector2 from, to;
    SwipeEnds(direction, from, to);
    Drag(from, to);
}

void TouchStroke::Drag(Vector2 from, Vector2 to) {
    Input::InjectSwipe(from, to, kSeconds, Frames());
}

}  // namespace platform
