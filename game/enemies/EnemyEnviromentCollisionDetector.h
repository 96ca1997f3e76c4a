#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace Vorta {

// The hidden volume in front of a pushed-back enemy or a thrown box: whatever destructible it
// runs into is hurt, and so is its own object.
class EnemyEnviromentCollisionDetector : public platform::Behaviour {
    PLATFORM_TYPE(EnemyEnviromentCollisionDetector, platform::Behaviour)

  public:
    platform::Ref<PlexaRunnerEngine::DestructibleObject> Object;

    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace Vorta
