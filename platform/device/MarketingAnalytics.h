#pragma once

#include <map>
#include <string>

namespace platform {

// Text keys and values sent with a lifecycle collection or a tracked action.
using AnalyticsContext = std::map<std::string, std::string>;

// One call the game made to the marketing analytics service, as the stand-in saw it.
struct AnalyticsCall {
    enum class Kind : int {
        SetApplicationContext = 0,
        CollectLifecycleData = 1,
        PauseCollectingLifecycleData = 2,
        TrackAction = 3,
    };
    Kind kind = Kind::SetApplicationContext;
    // The action's name; empty for the other kinds.
    std::string action;
    AnalyticsContext context;
};

// The marketing analytics SDK. Headless nothing leaves the phone: each call is only recorded
// (DeviceSystem::analyticsCalls), in order; without an engine it is dropped with a log line.
// The service never answers, so nothing here can fail.
class MarketingAnalytics {
  public:
    MarketingAnalytics() = delete;

    static void SetApplicationContext();
    static void CollectLifecycleData(const AnalyticsContext& context);
    static void PauseCollectingLifecycleData();
    static void TrackAction(const std::string& action, const AnalyticsContext& context);

  private:
    static void Record(AnalyticsCall call);
};

}  // namespace platform
