#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// The end of a level: the camera stops following and the level is completed.
class LevelFinishedTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(LevelFinishedTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
};

}  // namespace Vorta
