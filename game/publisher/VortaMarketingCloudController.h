#pragma once

#include "game/publisher/VortaAnalyticController.h"

namespace Vorta {

// The marketing analytics service: an event becomes a tracked action whose context map pairs
// the parameters up, each even entry the key of the next; a trailing single entry and a pair
// with an empty key are left out, and of two pairs with one key the later counts.
class VortaMarketingCloudController : public VortaAnalyticController {
  public:
    VortaMarketingCloudController() { Type = VortaAnalyticControllerType::MarketingCloud; }

    void LoadData() override {}
    void TrackInstall() override {}
    void TrackEvent(const std::string& eventName,
                    const std::vector<std::string>& eventParameters) override;
    void TrackEvent(const std::string&, float, const std::vector<std::string>&) override {}
};

}  // namespace Vorta
