#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The framework's enemy: a destructible object driven by one enemy state at a time.
class EnemyController : public DestructibleObject {
    PLATFORM_TYPE(EnemyController, DestructibleObject)

  public:
    platform::Ref<PlexaRunnerEngine::EnemyConfig> EnemyConfig;
};

}  // namespace PlexaRunnerEngine
