#pragma once

#include <string>

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Calls the big robot in as the instantiate trigger does, straight into its beaten flight. An
// empty path or a template that does not load does nothing.
class InstantiateBossDeadlyStateTriggerModuleObject
    : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(InstantiateBossDeadlyStateTriggerModuleObject,
                  PlexaRunnerEngine::TriggerModuleObject)

  public:
    std::string BossPath;

    void LaunchTrigger() override { StartDeadlyState(); }
    virtual void StartDeadlyState();
};

}  // namespace Vorta
