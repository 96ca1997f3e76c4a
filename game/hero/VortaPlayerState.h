#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"

namespace Vorta {

// Base of the game's own hero states, those with no framework counterpart, and home of the
// combo animation rule the strike and avoid states share.
class VortaPlayerState : public PlexaRunnerEngine::PlayerState {
    PLATFORM_TYPE(VortaPlayerState, PlexaRunnerEngine::PlayerState)

  public:
    // The second animator trigger in combo time, for a state that has one; the base rule
    // otherwise.
    static int AlternativeAnimationTrigger(PlexaRunnerEngine::PlayerState& state);
};

}  // namespace Vorta
