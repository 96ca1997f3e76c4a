#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Builds a level's track out of track modules, ahead of the running hero.
class ModuleGenerator : public platform::Behaviour {
    PLATFORM_TYPE(ModuleGenerator, platform::Behaviour)

    virtual void Init(bool forceLoad);
    virtual void InitLevel(const std::string& levelId);
};

}  // namespace PlexaRunnerEngine
