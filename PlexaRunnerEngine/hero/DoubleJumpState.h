#pragma once

#include "PlexaRunnerEngine/hero/JumpPlayerState.h"

namespace PlexaRunnerEngine {

// A second jump in the air, higher than a jump by the configured factor; once until the hero
// runs again.
class DoubleJumpState : public JumpPlayerState {
    PLATFORM_TYPE(DoubleJumpState, JumpPlayerState)

  public:
    void StartState() override;
    void OnJump() override {}
    void ConfigJump() override;
};

}  // namespace PlexaRunnerEngine
