#pragma once

#include "game/hero/VortaFallPlayerState.h"

namespace Vorta {

// The game's fall after a double jump: there is no third jump.
class VortaFallDoubleJumpPlayerState : public VortaFallPlayerState {
    PLATFORM_TYPE(VortaFallDoubleJumpPlayerState, VortaFallPlayerState)

  public:
    void OnJump() override {}
};

}  // namespace Vorta
