#pragma once

#include "PlexaRunnerEngine/data/ControllerConfig.h"

namespace Vorta {

// The game's hero controller configuration.
class VortaControllerConfig : public PlexaRunnerEngine::ControllerConfig {
    PLATFORM_TYPE(VortaControllerConfig, PlexaRunnerEngine::ControllerConfig)
};

}  // namespace Vorta
