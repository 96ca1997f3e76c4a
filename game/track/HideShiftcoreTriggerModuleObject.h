#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Hides the wrist device as the hero passes and shows the human hero on the HUD.
class HideShiftcoreTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(HideShiftcoreTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace Vorta
