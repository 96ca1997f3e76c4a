/*
 * Counts DisableTime down by the frame time and ends the step at zero: 2 seconds at 0.5 per frame
 * end on the fourth Update.
 */
#include "game/progression/ContinueGestureTutorialEvent.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::ContinueGestureTutorialEvent, "Vorta.ContinueGestureTutorialEvent") {
    type.Field("DisableTime", &Vorta::ContinueGestureTutorialEvent::DisableTime);
}

namespace Vorta {

void ContinueGestureTutorialEvent::Update() {
    DisableTime -= platform::Time::deltaTime();
    if (DisableTime <= 0.f) EndEvent();
}

}  // namespace Vorta
