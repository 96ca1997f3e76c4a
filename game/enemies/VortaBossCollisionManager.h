#pragma once

#include "PlexaRunnerEngine/hero/CollisionManager.h"
#include "platform/loop/Event.h"

namespace Vorta {

// On the boss: hears the trigger volumes its body enters and passes on only those on the layer
// "BossTriggers", after their receivers' own reaction. The hero's trigger event is never raised.
class VortaBossCollisionManager : public PlexaRunnerEngine::CollisionManager {
    PLATFORM_TYPE(VortaBossCollisionManager, PlexaRunnerEngine::CollisionManager)

  public:
    static platform::Event<int, PlexaRunnerEngine::CollisionReceiver*> OnBossTriggerDetected;

    void NotifyCollisionToTrigger(platform::Collider* collider) override;
};

}  // namespace Vorta
