#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// The last trigger of a boss level: a defeated boss runs off, an undefeated one fails the level
// (the failed pop-up opens over whatever is shown). No boss in the scene counts as defeated.
class BossLevelFinishedTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(BossLevelFinishedTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    void LaunchTrigger() override;
    // No boss, or one without lives left; a boss struck past zero is as defeated as at zero.
    virtual bool IsBossDefeated();
};

}  // namespace Vorta
