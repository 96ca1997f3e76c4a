#pragma once

#include "game/progression/GestureTutorialEvent.h"

namespace Vorta {

// Waits for a swipe down and makes the hero roll for the player.
class SwipeDownGestureTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(SwipeDownGestureTutorialEvent, GestureTutorialEvent)

  public:
    void OnSwipeDown() override;
};

}  // namespace Vorta
