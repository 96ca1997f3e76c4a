#pragma once

#include <string>

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"

namespace Vorta {

// Calls the big robot in when the hero runs through: a new one starts its fight; one already
// there is pulled back behind the camera and moved on to its next state. An empty path or a
// template that does not load does nothing.
class InstantiateBossTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(InstantiateBossTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    std::string BossPath;

    void LaunchTrigger() override { InstantiateBoss(); }
    virtual void InstantiateBoss();
};

}  // namespace Vorta
