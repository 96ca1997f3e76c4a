#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// A crystal button on a boss level's track that hurts the boss; the boss-hit mission records
// which button struck by its index.
class BossHurtButtonTrigger : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BossHurtButtonTrigger, PlexaRunnerEngine::TriggerModuleObject)

  public:
    int Index = 0;
};

}  // namespace Vorta
