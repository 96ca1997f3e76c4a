#pragma once

#include "PlexaRunnerEngine/track/InstantiateManager.h"

namespace PlexaRunnerEngine {

class ModuleObject;

// The gameplay scene's cache of track objects.
class RunnerInstantiateManager : public InstantiateManager<ModuleObject> {
    PLATFORM_TYPE(RunnerInstantiateManager, InstantiateManager<ModuleObject>)
};

}  // namespace PlexaRunnerEngine
