#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/AdRequest.h"
#include "platform/device/CustomNativeTemplateAd.h"
#include "platform/loop/Event.h"

namespace platform {

// Loads native ads of custom templates. Headless, a load is recorded and answered on the next
// frame: filled, it serves the device profile's native ad under the first template id.
class AdLoader : public std::enable_shared_from_this<AdLoader> {
  public:
    static std::shared_ptr<AdLoader> Create(std::string adUnitId,
                                            std::vector<std::string> templateIds);

    void LoadAd(const AdRequest& request);

    const std::string& adUnitId() const { return adUnitId_; }
    const std::vector<std::string>& templateIds() const { return templateIds_; }

    Event<std::shared_ptr<CustomNativeTemplateAd>> OnCustomNativeTemplateAdLoaded;
    Event<std::string> OnAdFailedToLoad;

  private:
    AdLoader(std::string adUnitId, std::vector<std::string> templateIds)
        : adUnitId_(std::move(adUnitId)), templateIds_(std::move(templateIds)) {}
    void Answer(bool filled);

    std::string adUnitId_;
    std::vector<std::string> templateIds_;
};

}  // namespace platform
