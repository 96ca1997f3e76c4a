/*
 * Start schedules one delayed call, which sends a level-start event; the analytics manager is
 * looked up only when the delay has passed.
 */
#include "game/services/TestAnalytics.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::TestAnalytics, "Vorta.TestAnalytics") {
    using Vorta::TestAnalytics;
    type.Field("keyTestEventParameter", &TestAnalytics::keyTestEventParameter);
    type.Field("valueTestEventParamenter", &TestAnalytics::valueTestEventParamenter);
    // Start passes this same string to Invoke, so the two must be renamed together.
    type.Method("TrackEventAction", &TestAnalytics::TrackEventAction);
}

namespace Vorta {

void TestAnalytics::Start() {
    if (PlexaRunnerEngine::Debug::isDebugBuild()) Invoke("TrackEventAction", DELAY);
}

void TestAnalytics::TrackEventAction() {
    platform::Require(VortaAnalyticsManager::Instance())->TrackStartLevel({});
}

}  // namespace Vorta
