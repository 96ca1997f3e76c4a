#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Groups the track objects of one kind inside a built module.
class ModuleObjectContainer : public platform::Behaviour {
    PLATFORM_TYPE(ModuleObjectContainer, platform::Behaviour)

    // A ModuleObjectType value.
    int ModuleObjectType = 0;
};

}  // namespace PlexaRunnerEngine
