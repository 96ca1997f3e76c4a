#pragma once

#include "game/progression/GestureTutorialEvent.h"

namespace Vorta {

// Waits for a swipe right and changes the hero's lane to the right for the player.
class SwipeRightGestureTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(SwipeRightGestureTutorialEvent, GestureTutorialEvent)

  public:
    void OnSwipeRight() override;
};

}  // namespace Vorta
