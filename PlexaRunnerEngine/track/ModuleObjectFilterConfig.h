#pragma once

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// Next to a filter: a collision configuration that replaces the placed object's own.
class ModuleObjectFilterConfig : public platform::Behaviour {
    PLATFORM_TYPE(ModuleObjectFilterConfig, platform::Behaviour)

    bool ApplyNewCollisionConfig = false;
    platform::Ref<PlexaRunnerEngine::CollisionConfig> CollisionConfig;
};

}  // namespace PlexaRunnerEngine
