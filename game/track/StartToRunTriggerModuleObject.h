#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Where the run starts: the hero runs and the HUD opens half a second later. From level 6 on (but
// for level 15) the booster selection opens first; on the levels without it the wrist device and
// the alien team show, except on the first two levels, whose scripts bring them.
class StartToRunTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(StartToRunTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace Vorta
