#pragma once

#include "PlexaRunnerEngine/hero/JumpPlayerState.h"

namespace PlexaRunnerEngine {

// The bounce off an enemy the hero landed on: a jump lowered by the configuration's
// after-attack share.
class AttackFromAbovePlayerState : public JumpPlayerState {
    PLATFORM_TYPE(AttackFromAbovePlayerState, JumpPlayerState)

  public:
    void ConfigJump() override;
    // The jump's values with the height lowered by the after-attack share, for every bounce.
    static void ConfigBounce(JumpPlayerState& jump);
};

}  // namespace PlexaRunnerEngine
