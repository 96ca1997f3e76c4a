/*
 * Starts lifecycle collection on creation and lets pause events through only after a delay routine
 * has set a flag. Awake sets the application context before the first collection, then starts that
 * routine. Each later resume collects again with context data built afresh.
 */
#include "game/publisher/MarketingLifecycleController.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"

PLATFORM_REGISTER(Vorta::MarketingLifecycleController, "Vorta.MarketingLifecycleController") {
    type.Field("appName", &Vorta::MarketingLifecycleController::appName);
}

namespace Vorta {

using platform::MarketingAnalytics;

void MarketingLifecycleController::Awake() {
    MarketingAnalytics::SetApplicationContext();
    MarketingAnalytics::CollectLifecycleData(ContextData());
    StartRoutine(CompleteContext());
}

platform::Routine MarketingLifecycleController::CompleteContext() {
    co_await platform::WaitForSeconds{CONTEXT_TIME};
    setContextComplete = true;
}

void MarketingLifecycleController::OnApplicationPause(bool paused) {
    if (!setContextComplete) return;
    if (paused)
        MarketingAnalytics::PauseCollectingLifecycleData();
    else
        MarketingAnalytics::CollectLifecycleData(ContextData());
}

// The version entry joins two versions with a colon: application version 1.2 gives "4.10.0:1.2".
platform::AnalyticsContext MarketingLifecycleController::ContextData() const {
    return {{"appname", appName},
            {"sdkversion",
             std::string(ANALYTICS_SDK_VERSION) + ":" + platform::Application::version()}};
}

}  // namespace Vorta
