#pragma once

#include "game/hero/VortaJumpPlayerState.h"

namespace Vorta {

// The game's jump off the wall: the game's straight jump, the hero's lane moved one away from
// the wall at its start (36 to the left, any other id to the right); on arrival a queued move
// may become an attack, and a queued state that may not follow gives the fall after a jump.
class VortaWallRunJumpPlayerState : public VortaJumpPlayerState {
    PLATFORM_TYPE(VortaWallRunJumpPlayerState, VortaJumpPlayerState)

  public:
    void StartState() override;
    void ApplyTransitionOnFinish() override;
    virtual void ChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);
};

}  // namespace Vorta
