#pragma once

#include "game/publisher/VortaAnalyticController.h"

namespace Vorta {

// The marketing analytics service; its SDK is not part of this build, so nothing is sent.
class VortaMarketingCloudController : public VortaAnalyticController {
  public:
    VortaMarketingCloudController() { Type = VortaAnalyticControllerType::MarketingCloud; }

    void LoadData() override {}
    void TrackInstall() override {}
    void TrackEvent(const std::string&, const std::vector<std::string>&) override {}
};

}  // namespace Vorta
