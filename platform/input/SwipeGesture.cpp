/*
 * Judges a stroke by its duration while the finger moves, and by duration, length and direction
 * when it lifts.
 */
#include "platform/input/SwipeGesture.h"

#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(platform::SwipeGesture, "SwipeGesture") {
    type.Field("minDistance", &platform::SwipeGesture::minDistance);
    type.Field("maxDuration", &platform::SwipeGesture::maxDuration);
}

namespace platform {

SwipeDirection SwipeGesture::DirectionOf(Vector2 move) {
    if (move == Vector2{0.f}) return SwipeDirection::None;
    // Counter-clockwise from the right, in 45° sectors centred on each direction.
    static constexpr SwipeDirection kSectors[] = {
        SwipeDirection::Right,     SwipeDirection::UpperRight, SwipeDirection::Up,
        SwipeDirection::UpperLeft, SwipeDirection::Left,       SwipeDirection::LowerLeft,
        SwipeDirection::Down,      SwipeDirection::LowerRight};
    // The 22.5 shift puts each direction in the middle of its sector, and Repeat brings negative
    // angles into range. Straight down is -90, shifted to -67.5, wrapped to 292.5, which gives
    // sector 6, Down.
    const float degrees = Mathf::Repeat(std::atan2(move.y, move.x) * Mathf::Rad2Deg + 22.5f, 360.f);
    // The remainder keeps the index in the table should rounding yield exactly 360.
    return kSectors[int(degrees / 45.f) % 8];
}

void SwipeGesture::OnFingerDown(const Touch&) {
    // Cleared at touch-down, so a stroke that fails doesn't show the previous one's direction.
    direction_ = SwipeDirection::None;
}

void SwipeGesture::OnFingerMove(const Touch&) {
    if (!InTime()) Fail();
}

void SwipeGesture::OnFingerUp(const Touch& touch) {
    // Returning without a report leaves the gesture to fail in the base class.
    if (touch.phase != TouchPhase::Ended || !InTime()) return;
    if (Magnitude(totalMove()) < minDistance) return;
    direction_ = DirectionOf(totalMove());
    Report(GestureState::Ended);
}

bool SwipeGesture::InTime() const {
    return elapsedTime() <= maxDuration + 1e-6f;
}

}  // namespace platform
