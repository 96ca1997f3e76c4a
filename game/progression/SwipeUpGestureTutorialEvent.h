#pragma once

#include "game/progression/GestureTutorialEvent.h"

namespace Vorta {

// Waits for a swipe up and makes the hero jump for the player.
class SwipeUpGestureTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(SwipeUpGestureTutorialEvent, GestureTutorialEvent)

  public:
    void OnSwipeUp() override;
};

}  // namespace Vorta
