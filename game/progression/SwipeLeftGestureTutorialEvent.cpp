/*
 * Turns a left swipe into a lane change on the state from FirstActiveState, then ends the event
 * whether or not a state was found.
 */
#include "game/progression/SwipeLeftGestureTutorialEvent.h"

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SwipeLeftGestureTutorialEvent, "Vorta.SwipeLeftGestureTutorialEvent") {}

namespace Vorta {

void SwipeLeftGestureTutorialEvent::OnSwipeLeft() {
    if (PlexaRunnerEngine::PlayerState* state = FirstActiveState())
        state->OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection::Left);
    EndEvent();
}

}  // namespace Vorta
