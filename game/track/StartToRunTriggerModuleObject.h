#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Where the run starts: the hero runs, and from level 6 on (but for level 15) the booster selection
// opens first.
class StartToRunTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(StartToRunTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace Vorta
