/*
 * Start subscribes to the events-loaded signal, and each signal makes the handler query the events
 * manager if there is one. Other builds never subscribe, so the handler stays idle.
 */
#include "game/services/TestEvents.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/progression/EventsManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TestEvents, "Vorta.TestEvents") {}

namespace Vorta {

void TestEvents::Start() {
    if (!PlexaRunnerEngine::Debug::isDebugBuild()) return;
    EventsManager::OnEventsLoaded.Subscribe(this, &TestEvents::HandleOnEventsLoaded);
}

void TestEvents::HandleOnEventsLoaded() {
    if (EventsManager* events = EventsManager::Instance()) events->HasActiveEvent();
}

}  // namespace Vorta
