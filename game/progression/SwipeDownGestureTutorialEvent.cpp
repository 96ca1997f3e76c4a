/*
 * Passes a downward swipe to the state from FirstActiveState as a roll, then ends the event, even
 * if there is no state.
 */
#include "game/progression/SwipeDownGestureTutorialEvent.h"

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SwipeDownGestureTutorialEvent, "Vorta.SwipeDownGestureTutorialEvent") {}

namespace Vorta {

void SwipeDownGestureTutorialEvent::OnSwipeDown() {
    if (PlexaRunnerEngine::PlayerState* state = FirstActiveState()) state->OnRoll();
    EndEvent();
}

}  // namespace Vorta
