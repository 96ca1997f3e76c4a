#pragma once

#include "PlexaRunnerEngine/track/ModuleObject.h"

namespace Vorta {

// Base of the game's track objects.
class VortaModuleObject : public PlexaRunnerEngine::ModuleObject {
    PLATFORM_TYPE(VortaModuleObject, PlexaRunnerEngine::ModuleObject)
};

}  // namespace Vorta
