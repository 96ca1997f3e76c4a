#pragma once

#include "PlexaRunnerEngine/track/InstantiateManager.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"

namespace PlexaRunnerEngine {

// The gameplay scene's cache of track objects; it starts when its object is created.
class RunnerInstantiateManager : public InstantiateManager<ModuleObject> {
    PLATFORM_TYPE(RunnerInstantiateManager, InstantiateManager<ModuleObject>)

    void Awake() override { Init(); }
};

}  // namespace PlexaRunnerEngine
