/*
 * Adjusts how a queued move is applied when the fall after a jump ends.
 */
#include "game/hero/VortaFallJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFallJumpPlayerState, "Vorta.VortaFallJumpPlayerState") {}

namespace Vorta {

void VortaFallJumpPlayerState::ApplyTransitionOnFinish() {
    // A queued jump is turned into FastFall if the state is not started; other cases keep the
    // inherited handling.
    if (!IsStarted && TransitionOnFinish == VortaPlayerStateEnum::Jump)
        ChangeState(VortaPlayerStateEnum::FastFall, true);
    else
        VortaFallPlayerState::ApplyTransitionOnFinish();
}

}  // namespace Vorta
