#pragma once

#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"

namespace Vorta {

// The game's track-object configuration.
class VortaModuleObjectConfig : public PlexaRunnerEngine::ModuleObjectConfig {
    PLATFORM_TYPE(VortaModuleObjectConfig, PlexaRunnerEngine::ModuleObjectConfig)
};

}  // namespace Vorta
