#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace PlexaRunnerEngine {

// The trigger in a hole of the track: the hero who falls in dies. The hero's run and flight
// states also test for its kind.
class HoleTriggerModuleObject : public TriggerModuleObject {
    PLATFORM_TYPE(HoleTriggerModuleObject, TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace PlexaRunnerEngine
