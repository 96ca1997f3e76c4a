#pragma once

#include "platform/input/GestureRecognizer.h"

namespace platform {

enum class SwipeDirection : int {
    None = 0,
    Right = 1,
    Left = 2,
    Up = 3,
    Down = 4,
    UpperLeft = 5,
    UpperRight = 6,
    LowerRight = 7,
    LowerLeft = 8
};

// A quick stroke: reported once, as Ended, at the release, when the finger travelled at least
// minDistance within maxDuration. Its direction is the nearest of eight (each covers 45°
// around its axis); totalMove() is the stroke in centimetres.
class SwipeGesture : public GestureRecognizer {
    PLATFORM_TYPE(SwipeGesture, GestureRecognizer)

    SwipeGesture() : GestureRecognizer("OnSwipe") {}

    float minDistance = 1.f;   // centimetres
    float maxDuration = 0.5f;  // seconds

    SwipeDirection direction() const { return direction_; }

    static SwipeDirection DirectionOf(Vector2 move);

  protected:
    void OnFingerDown(const Touch& touch) override;
    void OnFingerMove(const Touch& touch) override;
    void OnFingerUp(const Touch& touch) override;

  private:
    bool InTime() const;

    SwipeDirection direction_ = SwipeDirection::None;
};

}  // namespace platform
