#pragma once

#include <string>

#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"

namespace Vorta {

// A filter that ties the tutorial trigger it places to its tutorial id; any other object it
// places is left as the base filter makes it.
class VortaTutorialModuleObjectFilter : public PlexaRunnerEngine::ModuleObjectFilter {
    PLATFORM_TYPE(VortaTutorialModuleObjectFilter, PlexaRunnerEngine::ModuleObjectFilter)

  public:
    std::string TutorialId;

    PlexaRunnerEngine::ModuleObject* ApplyConfigChanges(
        PlexaRunnerEngine::ModuleObject* moduleObject) override;
};

}  // namespace Vorta
