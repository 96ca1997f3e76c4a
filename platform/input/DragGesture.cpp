/*
 * Turns one finger's movement into drag reports, with Ready meaning that the drag has not started
 * yet. ReportMove works out each step before listeners hear of it.
 */
#include "platform/input/DragGesture.h"

#include "platform/core/TypeBuilder.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(platform::DragGesture, "DragGesture") {
    type.Field("moveTolerance", &platform::DragGesture::moveTolerance);
}

namespace platform {

void DragGesture::OnFingerDown(const Touch&) {
    deltaMove_ = reportedMove_ = Vector2{0.f};
}

void DragGesture::OnFingerMove(const Touch& touch) {
    if (state() == GestureState::Ready) {
        // This is the straight distance from the landing point, not the path length: at 0.25, a
        // move of (0.2, 0.1) waits and (0.2, 0.2) starts.
        if (Magnitude(totalMove()) < moveTolerance) return;
        InputSystem::Current()->ClaimTouch(touch.fingerId);
        ReportMove(GestureState::Started);
    } else if (touch.deltaPosition != Vector2{0.f}) {
        ReportMove(GestureState::InProgress);
    }
}

void DragGesture::OnFingerUp(const Touch& touch) {
    if (state() == GestureState::Ready) return;  // never started: it fails unreported
    ReportMove(touch.phase == TouchPhase::Ended ? GestureState::Ended : GestureState::Failed);
}

void DragGesture::ReportMove(GestureState state) {
    // The first report carries all the movement before the start: totals of 0.3 and then 0.5 give
    // steps of 0.3 and 0.2.
    deltaMove_ = totalMove() - reportedMove_;
    reportedMove_ = totalMove();
    Report(state);
}

}  // namespace platform
