#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Before a machine-merging gate: a running hero starts his move towards the machine at once,
// any other state leads into it when it ends.
class MechlinPreviousGateTrigger : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(MechlinPreviousGateTrigger, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace Vorta
