#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Marks where a module places a daily challenge card; it does nothing itself.
class DailyChallengeCollectibleSpawner : public platform::Behaviour {
    PLATFORM_TYPE(DailyChallengeCollectibleSpawner, platform::Behaviour)

  public:
};

}  // namespace Vorta
