#pragma once

#include <string>
#include <vector>

#include "game/publisher/VortaAnalyticControllerType.h"

namespace Vorta {

// One outside analytics service. Controllers start disabled and nothing enables them.
class VortaAnalyticController {
  public:
    VortaAnalyticControllerType Type = VortaAnalyticControllerType::MarketingCloud;
    bool IsEnabled = false;

    virtual ~VortaAnalyticController() = default;
    virtual void Init() { LoadData(); }
    // Hooks for a service's set-up and tear-down; the game calls neither.
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    virtual void LoadData() = 0;
    virtual void TrackInstall() = 0;
    virtual void TrackEvent(const std::string& eventName,
                            const std::vector<std::string>& eventParameters) = 0;
    virtual void TrackEvent(const std::string& eventName, float eventValue,
                            const std::vector<std::string>& eventParameters) = 0;
};

}  // namespace Vorta
