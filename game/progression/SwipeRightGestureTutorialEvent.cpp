/*
 * Turns a right swipe into a lane change on the state from FirstActiveState; the event ends after
 * the first such swipe, with or without a state.
 */
#include "game/progression/SwipeRightGestureTutorialEvent.h"

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SwipeRightGestureTutorialEvent, "Vorta.SwipeRightGestureTutorialEvent") {}

namespace Vorta {

void SwipeRightGestureTutorialEvent::OnSwipeRight() {
    if (PlexaRunnerEngine::PlayerState* state = FirstActiveState())
        state->OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection::Right);
    EndEvent();
}

}  // namespace Vorta
