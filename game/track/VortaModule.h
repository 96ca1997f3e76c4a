#pragma once

#include "PlexaRunnerEngine/track/Module.h"

namespace Vorta {

// The game's track module.
class VortaModule : public PlexaRunnerEngine::Module {
    PLATFORM_TYPE(VortaModule, PlexaRunnerEngine::Module)
};

}  // namespace Vorta
