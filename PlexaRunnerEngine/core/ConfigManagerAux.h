#pragma once

#include "PlexaRunnerEngine/core/ConfigManager.h"

namespace PlexaRunnerEngine {

// A configuration manager that loads nothing, for exercising the singleton rules: it takes the
// configuration manager's instance for itself.
class ConfigManagerAux : public ConfigManager {
    PLATFORM_TYPE(ConfigManagerAux, ConfigManager)

    // Whatever held the instance goes with its object.
    static ConfigManagerAux* Instance() { return Replace<ConfigManagerAux>(); }

    // Initialising it reports nothing.
    void LoadLocalData() override {}
};

}  // namespace PlexaRunnerEngine
