#pragma once

#include "platform/input/GestureRecognizer.h"

namespace platform {

// Two fingers moving apart or together: Started once the gap between them has changed by
// minDelta, InProgress at every change after that, Ended when a finger lifts (Failed when a
// touch is cancelled). position() is the point midway between the fingers.
class PinchGesture : public GestureRecognizer {
    PLATFORM_TYPE(PinchGesture, GestureRecognizer)

    PinchGesture() : GestureRecognizer("OnPinch") {}

    float minDelta = 0.2f;  // centimetres

    // Between the fingers, in centimetres.
    float gap() const { return gap_; }
    // Change of the gap since the previous report, in centimetres; negative when closing.
    float delta() const { return delta_; }

  protected:
    void ProcessTouches(const std::vector<Touch>& touches) override;

  private:
    void TryStart(const std::vector<Touch>& touches);
    void Follow(const Touch& first, const Touch& second);
    void ReportGap(GestureState state);

    int secondFingerId_ = -1;
    float startGap_ = 0.f;
    float gap_ = 0.f;
    float reportedGap_ = 0.f;
    float delta_ = 0.f;
};

}  // namespace platform
