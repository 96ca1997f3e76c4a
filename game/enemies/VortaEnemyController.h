#pragma once

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// The game's enemy: what the hero's attacks ask of it beyond the framework's.
class VortaEnemyController : public PlexaRunnerEngine::EnemyController {
    PLATFORM_TYPE(VortaEnemyController, PlexaRunnerEngine::EnemyController)

  public:
    // The four-armed alien's roll throws it down the track rather than hurting it.
    bool CanBeThrow = true;

    // Thrown back to the depth of `position`; the zero vector throws it its default distance.
    // The push-back itself belongs to the enemy's own states.
    virtual void ThrowEnemy(platform::Vector3 /*position*/) {}
};

}  // namespace Vorta
