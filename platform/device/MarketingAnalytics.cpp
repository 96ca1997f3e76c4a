/*
 * Packs each call into an AnalyticsCall and hands it to Record, the one place that looks up the
 * device.
 */
#include "platform/device/MarketingAnalytics.h"

#include "platform/device/DeviceSystem.h"

namespace platform {

void MarketingAnalytics::SetApplicationContext() {
    Record({AnalyticsCall::Kind::SetApplicationContext, {}, {}});
}

void MarketingAnalytics::CollectLifecycleData(const AnalyticsContext& context) {
    Record({AnalyticsCall::Kind::CollectLifecycleData, {}, context});
}

void MarketingAnalytics::PauseCollectingLifecycleData() {
    Record({AnalyticsCall::Kind::PauseCollectingLifecycleData, {}, {}});
}

void MarketingAnalytics::TrackAction(const std::string& action, const AnalyticsContext& context) {
    // The only kind that fills both the name and the context.
    Record({AnalyticsCall::Kind::TrackAction, action, context});
}

void MarketingAnalytics::Record(AnalyticsCall call) {
    // The device is looked up on every call, so nothing here keeps a stale pointer.
    if (auto* device = DeviceSystem::Require("MarketingAnalytics"))
        device->RecordAnalyticsCall(std::move(call));
}

}  // namespace platform
