#pragma once

#include "game/progression/GestureTutorialEvent.h"

namespace Vorta {

// Waits for a swipe left and changes the hero's lane to the left for the player.
class SwipeLeftGestureTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(SwipeLeftGestureTutorialEvent, GestureTutorialEvent)

  public:
    void OnSwipeLeft() override;
};

}  // namespace Vorta
