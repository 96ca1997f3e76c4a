#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/device/MarketingAnalytics.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// Reports the application's lifecycle to the marketing analytics service: the start when it is
// created, then pauses and resumes, each collection with the application's name and version.
// Pauses and resumes in its first 2 s are ignored, so the start's context is set first.
class MarketingLifecycleController : public platform::Behaviour {
    PLATFORM_TYPE(MarketingLifecycleController, platform::Behaviour)

  public:
    static constexpr const char* ANALYTICS_SDK_VERSION = "4.10.0";
    static constexpr float CONTEXT_TIME = 2.f;

    std::string appName;

    bool setContextComplete = false;

    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    platform::Routine CompleteContext();
    platform::AnalyticsContext ContextData() const;
};

}  // namespace Vorta
