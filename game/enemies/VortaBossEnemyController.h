#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/enemies/BossControllerData.h"
#include "platform/core/Behaviour.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The boss component, loaded as a template by resource path.
class VortaBossEnemyController : public platform::Behaviour {
    PLATFORM_TYPE(VortaBossEnemyController, platform::Behaviour)

  public:
    // Raised on every counted hurt, after the boss has lost its lives, with the track object
    // that caused it (none for a blow without one).
    static platform::Event<VortaBossEnemyController*, PlexaRunnerEngine::ModuleObject*> OnGetHurt;

    BossControllerData BossData;

    // Starts the boss; each boss supplies its own start-up.
    virtual void Init() {}
    // Puts the boss into one of its states (6: hurt).
    virtual void ChangeState(int /*newStateId*/) {}
};

}  // namespace Vorta
