#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"

namespace PlexaRunnerEngine {

// Base of the track triggers: an invisible volume that does something when the hero passes.
class TriggerModuleObject : public ModuleObject {
    PLATFORM_TYPE(TriggerModuleObject, ModuleObject)

  public:
    virtual void LaunchTrigger() {}
};

}  // namespace PlexaRunnerEngine
