#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"

namespace Vorta {

// A track object only some aliens can pass; its id ties it to its chest.
class GateModuleObject : public PlexaRunnerEngine::ModuleObject {
    PLATFORM_TYPE(GateModuleObject, PlexaRunnerEngine::ModuleObject)

    int GateId = 0;
};

}  // namespace Vorta
