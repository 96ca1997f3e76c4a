#pragma once

#include "PlexaRunnerEngine/hero/FallPlayerState.h"

namespace PlexaRunnerEngine {

// The same fall after a double jump: there is no third jump.
class FallDoubleJumpPlayerState : public FallPlayerState {
    PLATFORM_TYPE(FallDoubleJumpPlayerState, FallPlayerState)

  public:
    void OnJump() override {}
};

}  // namespace PlexaRunnerEngine
