#pragma once

#include "game/progression/GestureTutorialEvent.h"

namespace Vorta {

// A step any gesture ends, or the running out of its time.
class ContinueGestureTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(ContinueGestureTutorialEvent, GestureTutorialEvent)

  public:
    // Seconds left before the step ends by itself.
    float DisableTime = 2.f;

    void Update() override;
    void OnTap() override { EndEvent(); }
    void OnSwipeDown() override { EndEvent(); }
    void OnSwipeUp() override { EndEvent(); }
    void OnSwipeRight() override { EndEvent(); }
    void OnSwipeLeft() override { EndEvent(); }
};

}  // namespace Vorta
