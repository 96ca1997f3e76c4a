#pragma once

#include "PlexaRunnerEngine/hero/FastFallDoubleJumpPlayerState.h"

namespace Vorta {

// The game's fast fall after a double jump: the framework's, swipes up ignored.
class VortaFastFallDoubleJumpPlayerState : public PlexaRunnerEngine::FastFallDoubleJumpPlayerState {
    PLATFORM_TYPE(VortaFastFallDoubleJumpPlayerState,
                  PlexaRunnerEngine::FastFallDoubleJumpPlayerState)
};

}  // namespace Vorta
