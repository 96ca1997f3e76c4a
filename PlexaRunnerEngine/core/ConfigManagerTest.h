#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// On its first frame initialises the configuration manager, then the one that loads nothing in
// its place, then the instance the configuration manager answers with.
class ConfigManagerTest : public platform::Behaviour {
    PLATFORM_TYPE(ConfigManagerTest, platform::Behaviour)

    void Start() override;
};

}  // namespace PlexaRunnerEngine
