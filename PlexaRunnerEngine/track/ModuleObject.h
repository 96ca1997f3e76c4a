#pragma once

#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// Base of every track object: floors, walls, obstacles, enemies, collectibles, triggers.
class ModuleObject : public CollisionReceiver {
    PLATFORM_TYPE(ModuleObject, CollisionReceiver)

    platform::Ref<ModuleObjectConfig> Config;
    // The actions the hero applies when he touches the object.
    platform::Ref<PlexaRunnerEngine::CollisionConfig> CollisionConfig;
    // The hero's detector of what lies ahead may leave this object out.
    bool NeedToBeFilter = false;
};

}  // namespace PlexaRunnerEngine
