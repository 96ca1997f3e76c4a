#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

class MapBaseState;

// A road mark leading to a map base. It carries its base's flags for the map's own visuals and
// draws nothing itself.
class MapRoadPoint : public platform::Behaviour {
    PLATFORM_TYPE(MapRoadPoint, platform::Behaviour)

  public:
    bool IsCompleted = false;
    bool IsLocked = false;

    // Copies the two flags; nothing for no state.
    virtual void SetState(const MapBaseState* state);
    virtual void ShowState() {}
};

}  // namespace Vorta
