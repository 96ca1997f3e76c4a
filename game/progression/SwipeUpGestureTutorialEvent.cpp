/*
 * Passes an upward swipe to the state from FirstActiveState as a jump, and ends the event even
 * when there is none.
 */
#include "game/progression/SwipeUpGestureTutorialEvent.h"

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SwipeUpGestureTutorialEvent, "Vorta.SwipeUpGestureTutorialEvent") {}

namespace Vorta {

void SwipeUpGestureTutorialEvent::OnSwipeUp() {
    if (PlexaRunnerEngine::PlayerState* state = FirstActiveState()) state->OnJump();
    EndEvent();
}

}  // namespace Vorta
