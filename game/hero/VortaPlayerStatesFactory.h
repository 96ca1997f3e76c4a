#pragma once

#include <vector>

#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"

namespace Vorta {

// Chooses among templates that share an id by the current character and by skill use.
class VortaPlayerStatesFactory : public PlexaRunnerEngine::PlayerStatesFactory {
    PLATFORM_TYPE(VortaPlayerStatesFactory, PlexaRunnerEngine::PlayerStatesFactory)

  public:
    PlexaRunnerEngine::PlayerState* SelectCorrectState(
        const std::vector<PlexaRunnerEngine::PlayerState*>& candidates,
        PlexaRunnerEngine::PlayerController* controller) override;
};

}  // namespace Vorta
