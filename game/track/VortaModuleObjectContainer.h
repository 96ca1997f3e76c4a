#pragma once

#include "PlexaRunnerEngine/track/ModuleObjectContainer.h"

namespace Vorta {

// The game's container of one kind of track object in a module.
class VortaModuleObjectContainer : public PlexaRunnerEngine::ModuleObjectContainer {
    PLATFORM_TYPE(VortaModuleObjectContainer, PlexaRunnerEngine::ModuleObjectContainer)
};

}  // namespace Vorta
