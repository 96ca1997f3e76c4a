/*
 * Binds the LODManager template to LODElement, with the derived class as second argument.
 */
#pragma once

#include "PlexaRunnerEngine/track/LODElement.h"
#include "PlexaRunnerEngine/track/LODManager.h"

namespace PlexaRunnerEngine {

// Declared ahead because the base alias names it.
class RunnerLODManager;
using RunnerLODManagerBase = LODManager<LODElement, RunnerLODManager>;

// The runner's level-of-detail manager.
class RunnerLODManager : public RunnerLODManagerBase {
    PLATFORM_TYPE(RunnerLODManager, RunnerLODManagerBase)
};

}  // namespace PlexaRunnerEngine
