#pragma once

#include "platform/input/GestureRecognizer.h"

namespace platform {

// A quick touch: reported once, as Ended, at the release, when the finger stayed within
// moveTolerance of where it landed, was down at most maxDuration and was not taken by a drag.
// Double taps are left to the game, which times two of these.
class TapGesture : public GestureRecognizer {
    PLATFORM_TYPE(TapGesture, GestureRecognizer)

    TapGesture() : GestureRecognizer("OnTap") {}

    float maxDuration = 0.3f;    // seconds
    float moveTolerance = 0.5f;  // centimetres

  protected:
    void OnFingerMove(const Touch& touch) override;
    void OnFingerUp(const Touch& touch) override;

  private:
    bool WithinLimits() const;
};

}  // namespace platform
