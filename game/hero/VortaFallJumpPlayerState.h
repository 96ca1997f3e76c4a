#pragma once

#include "game/hero/VortaFallPlayerState.h"

namespace Vorta {

// The fall after the wall-run jump: a jump queued during it becomes a fast fall.
class VortaFallJumpPlayerState : public VortaFallPlayerState {
    PLATFORM_TYPE(VortaFallJumpPlayerState, VortaFallPlayerState)

  public:
    void ApplyTransitionOnFinish() override;
};

}  // namespace Vorta
