#pragma once

#include "game/progression/GestureTutorialEvent.h"

namespace Vorta {

// Waits for a tap and performs the hero's tap action for the player.
class TapGestureTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(TapGestureTutorialEvent, GestureTutorialEvent)

  public:
    void OnTap() override;
};

}  // namespace Vorta
