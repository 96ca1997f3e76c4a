#pragma once

#include "PlexaRunnerEngine/hero/FastFallPlayerState.h"

namespace PlexaRunnerEngine {

// The same fall after a double jump: there is no third jump.
class FastFallDoubleJumpPlayerState : public FastFallPlayerState {
    PLATFORM_TYPE(FastFallDoubleJumpPlayerState, FastFallPlayerState)

  public:
    void OnJump() override {}
};

}  // namespace PlexaRunnerEngine
