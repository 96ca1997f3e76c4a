#pragma once

#include "platform/input/GestureRecognizer.h"

namespace platform {

// A finger moving on the screen: Started once it has travelled moveTolerance from where it
// landed, InProgress at every frame it moves after that, Ended when it lifts (Failed when the
// touch is cancelled). A drag that starts takes its touch, so that touch is never a tap.
// totalMove() is the movement since the touch-down, in centimetres.
class DragGesture : public GestureRecognizer {
    PLATFORM_TYPE(DragGesture, GestureRecognizer)

    DragGesture() : GestureRecognizer("OnDrag") {}

    float moveTolerance = 0.25f;  // centimetres

    // Movement since the previous report, in centimetres.
    Vector2 deltaMove() const { return deltaMove_; }

  protected:
    void OnFingerDown(const Touch& touch) override;
    void OnFingerMove(const Touch& touch) override;
    void OnFingerUp(const Touch& touch) override;

  private:
    void ReportMove(GestureState state);

    Vector2 deltaMove_{0.f};
    Vector2 reportedMove_{0.f};
};

}  // namespace platform
