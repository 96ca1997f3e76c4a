#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Before a machine gate: the merging alien flows into its liquid body at once.
class MechlinToLiquidFormTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(MechlinToLiquidFormTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace Vorta
