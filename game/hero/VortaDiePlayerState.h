#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The hero's death.
class VortaDiePlayerState : public PlexaRunnerEngine::PlayerState {
    PLATFORM_TYPE(VortaDiePlayerState, PlexaRunnerEngine::PlayerState)

  public:
    // Raised when the hero dies.
    static platform::Event<> OnPlayerDied;
};

}  // namespace Vorta
