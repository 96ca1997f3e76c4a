#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace PlexaRunnerEngine {

// The trigger in a hole of the track; the hero's run and flight states test for its kind.
class HoleTriggerModuleObject : public TriggerModuleObject {
    PLATFORM_TYPE(HoleTriggerModuleObject, TriggerModuleObject)
};

}  // namespace PlexaRunnerEngine
