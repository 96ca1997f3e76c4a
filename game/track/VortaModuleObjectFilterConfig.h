#pragma once

#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilterConfig.h"

namespace Vorta {

// A filter's collision override that falls back on the game configuration beside it.
class VortaModuleObjectFilterConfig : public PlexaRunnerEngine::ModuleObjectFilterConfig {
    PLATFORM_TYPE(VortaModuleObjectFilterConfig, PlexaRunnerEngine::ModuleObjectFilterConfig)

    // Without a configuration, takes the game collision configuration of its own object.
    void Init();
    // A filter without an override takes the one on its own object, initialised.
    static void AttachTo(PlexaRunnerEngine::ModuleObjectFilter& filter);
};

}  // namespace Vorta
