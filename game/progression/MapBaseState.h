#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Where a map base stands for the player: locked, completed, and the stars earned. Its base
// recomputes it at every set-up.
class MapBaseState : public platform::Behaviour {
    PLATFORM_TYPE(MapBaseState, platform::Behaviour)

  public:
    bool IsLocked = false;
    bool IsCompleted = false;
    int Stars = 0;
};

}  // namespace Vorta
