/*
 * Hands a tap on to the state from FirstActiveState and ends the event, even when no state was
 * there to take it.
 */
#include "game/progression/TapGestureTutorialEvent.h"

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TapGestureTutorialEvent, "Vorta.TapGestureTutorialEvent") {}

namespace Vorta {

void TapGestureTutorialEvent::OnTap() {
    if (PlexaRunnerEngine::PlayerState* state = FirstActiveState()) state->OnTap();
    EndEvent();
}

}  // namespace Vorta
