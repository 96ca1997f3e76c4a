#pragma once

#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"

namespace Vorta {

// A filter that ties the gate or the chest it places to its id.
class VortaModuleObjectFilterChest : public PlexaRunnerEngine::ModuleObjectFilter {
    PLATFORM_TYPE(VortaModuleObjectFilterChest, PlexaRunnerEngine::ModuleObjectFilter)

    int Id = 0;
    bool VisibleChest = false;

    PlexaRunnerEngine::ModuleObject* ApplyConfigChanges(
        PlexaRunnerEngine::ModuleObject* moToChange) override;
};

}  // namespace Vorta
