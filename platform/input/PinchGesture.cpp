/*
 * Follows two fingers by id and reports how the gap between them changes. ProcessTouches either
 * looks for a pair to start with or passes the followed pair to Follow, which updates the middle
 * and the gap and picks the state to report. Reports go through ReportGap, so delta_ and
 * reportedGap_ stay in step.
 */
#include "platform/input/PinchGesture.h"

#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/input/ScreenUnits.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(platform::PinchGesture, "PinchGesture") {
    type.Field("minDelta", &platform::PinchGesture::minDelta);
}

namespace platform {
namespace {

Vector2 Middle(const Touch& a, const Touch& b) {
    return (a.position + b.position) * 0.5f;
}
float GapOf(const Touch& a, const Touch& b) {
    return PixelsToCentimetres(Distance(a.position, b.position));
}

}  // namespace

void PinchGesture::ProcessTouches(const std::vector<Touch>& touches) {
    if (!IsTracking()) {
        TryStart(touches);
        return;
    }
    const Touch* first = FindTouch(touches, fingerId());
    const Touch* second = FindTouch(touches, secondFingerId_);
    // A lifted finger is still listed for its last frame and is handled by Follow; a missing one
    // ended unseen, so the gesture can't end normally.
    if (!first || !second) {
        Fail();
        return;
    }
    Follow(*first, *second);
}

// Two fingers down, one of them just landed: the first two in touch order are followed.
void PinchGesture::TryStart(const std::vector<Touch>& touches) {
    std::vector<const Touch*> down;
    bool landed = false;
    for (const Touch& touch : touches) {
        if (IsTouchOver(touch.phase)) continue;
        down.push_back(&touch);
        landed |= touch.phase == TouchPhase::Began;
    }
    // Requiring a new landing keeps fingers left over from a finished pinch from starting another:
    // of three, the two that remain wait for a further touch.
    if (down.size() < 2 || !landed) return;
    Track(down[0]->fingerId, Middle(*down[0], *down[1]));
    secondFingerId_ = down[1]->fingerId;
    startGap_ = gap_ = reportedGap_ = GapOf(*down[0], *down[1]);
    delta_ = 0.f;
}

void PinchGesture::Follow(const Touch& first, const Touch& second) {
    SetPosition(Middle(first, second));
    gap_ = GapOf(first, second);
    const bool lifted = IsTouchOver(first.phase) || IsTouchOver(second.phase);
    if (lifted) {
        const bool cancelled =
            first.phase == TouchPhase::Canceled || second.phase == TouchPhase::Canceled;
        // A pair that never reached minDelta is released without a report.
        if (state() != GestureState::Ready)
            ReportGap(cancelled ? GestureState::Failed : GestureState::Ended);
        Release();
    } else if (state() == GestureState::Ready) {
        if (std::abs(gap_ - startGap_) >= minDelta) ReportGap(GestureState::Started);
    } else if (gap_ != reportedGap_) {
        ReportGap(GestureState::InProgress);
    }
}

// Starting from a gap of 3.0 with minDelta 0.2, 3.1 reports nothing, 3.3 reports Started with
// delta 0.3, and 3.5 then reports InProgress with 0.2. The deltas thus add up to the whole change
// since touch-down.
void PinchGesture::ReportGap(GestureState state) {
    delta_ = gap_ - reportedGap_;
    reportedGap_ = gap_;
    Report(state);
}

}  // namespace platform
