#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Keeps its object, and the tree under it, across scene loads from the moment it wakes.
class DontDestroyObject : public platform::Behaviour {
    PLATFORM_TYPE(DontDestroyObject, platform::Behaviour)

  public:
    void Awake() override;
};

}  // namespace Vorta
