#pragma once

namespace Vorta {

// The outside analytics services; only the marketing one has a controller.
enum class VortaAnalyticControllerType : int {
    MarketingCloud = 0,
    AudienceMeasurement = 1,
    EngagementTracking = 2,
};

}  // namespace Vorta
