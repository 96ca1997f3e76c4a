#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// The boss component, loaded as a template by resource path.
class VortaBossEnemyController : public platform::Behaviour {
    PLATFORM_TYPE(VortaBossEnemyController, platform::Behaviour)

  public:
    // Starts the boss; each boss supplies its own start-up.
    virtual void Init() {}
    // Puts the boss into one of its states (6: hurt).
    virtual void ChangeState(int /*newStateId*/) {}
};

}  // namespace Vorta
