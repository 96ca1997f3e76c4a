#pragma once

#include <vector>

#include "PlexaRunnerEngine/data/Booster.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The boosters as authored on the template under "Boosters/".
class BoostersContainer : public platform::Behaviour {
    PLATFORM_TYPE(BoostersContainer, platform::Behaviour)

  public:
    std::vector<platform::Ref<Booster>> Boosters;
};

}  // namespace PlexaRunnerEngine
