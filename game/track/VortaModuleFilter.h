#pragma once

#include "PlexaRunnerEngine/track/ModuleFilter.h"

namespace Vorta {

// The game's authored level region.
class VortaModuleFilter : public PlexaRunnerEngine::ModuleFilter {
    PLATFORM_TYPE(VortaModuleFilter, PlexaRunnerEngine::ModuleFilter)
};

}  // namespace Vorta
