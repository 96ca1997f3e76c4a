/*
 * Checks time and distance on every move and again at the release, where a touch claimed by
 * another recogniser is also turned down.
 */
#include "platform/input/TapGesture.h"

#include "platform/core/TypeBuilder.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(platform::TapGesture, "TapGesture") {
    type.Field("maxDuration", &platform::TapGesture::maxDuration);
    type.Field("moveTolerance", &platform::TapGesture::moveTolerance);
}

namespace platform {

void TapGesture::OnFingerMove(const Touch&) {
    // Failing at once means a finger that strays and comes back is no tap.
    if (!WithinLimits()) Fail();
}

void TapGesture::OnFingerUp(const Touch& touch) {
    const bool taken = InputSystem::Current()->IsTouchClaimed(touch.fingerId);
    if (touch.phase == TouchPhase::Ended && WithinLimits() && !taken) Report(GestureState::Ended);
}

bool TapGesture::WithinLimits() const {
    return elapsedTime() <= maxDuration + 1e-6f && Magnitude(totalMove()) <= moveTolerance;
}

}  // namespace platform
