/*
 * Collects one finger's positions into a stroke and asks the matcher to name it at the release.
 */
#include "platform/input/CustomGesture.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(platform::CustomGesture, "CustomGesture") {}

namespace platform {

void CustomGesture::OnFingerDown(const Touch& touch) {
    patternName_.clear();
    stroke_.assign(1, touch.position);
}

void CustomGesture::OnFingerMove(const Touch& touch) {
    if (touch.deltaPosition != Vector2{0.f}) stroke_.push_back(touch.position);
}

void CustomGesture::OnFingerUp(const Touch& touch) {
    // The last movement joins the stroke before it is matched.
    OnFingerMove(touch);
    // Returning without a report leaves the base class to mark the gesture Failed.
    if (touch.phase != TouchPhase::Ended || !matcher_) return;
    patternName_ = matcher_(stroke_);
    if (!patternName_.empty()) Report(GestureState::Ended);
}

}  // namespace platform
