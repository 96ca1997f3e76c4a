/*
 * Turns a flat list of parameters into key and value pairs and sends them with the event name as
 * one tracked action.
 */
#include "game/publisher/VortaMarketingCloudController.h"

#include "platform/device/MarketingAnalytics.h"

namespace Vorta {

void VortaMarketingCloudController::TrackEvent(const std::string& eventName,
                                               const std::vector<std::string>& eventParameters) {
    platform::AnalyticsContext context;
    // Writing i + 1 < size keeps an empty list out of the loop, where size - 1 would wrap around.
    // With three entries only the pair 0 and 1 is read.
    for (std::size_t i = 0; i + 1 < eventParameters.size(); i += 2)
        if (!eventParameters[i].empty()) context[eventParameters[i]] = eventParameters[i + 1];
    platform::MarketingAnalytics::TrackAction(eventName, context);
}

}  // namespace Vorta
