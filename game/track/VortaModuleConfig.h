#pragma once

#include "PlexaRunnerEngine/track/ModuleConfig.h"

namespace Vorta {

// The game's module configuration.
class VortaModuleConfig : public PlexaRunnerEngine::ModuleConfig {
    PLATFORM_TYPE(VortaModuleConfig, PlexaRunnerEngine::ModuleConfig)
};

}  // namespace Vorta
