#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"

namespace PlexaRunnerEngine {

// The framework's enemy: a destructible object driven by one enemy state at a time.
class EnemyController : public DestructibleObject {
    PLATFORM_TYPE(EnemyController, DestructibleObject)
};

}  // namespace PlexaRunnerEngine
