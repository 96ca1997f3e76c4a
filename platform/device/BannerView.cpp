#include "platform/device/BannerView.h"

#include "platform/device/DeviceSystem.h"
#include "platform/log/Log.h"

namespace platform {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        Log::Warning("[BannerView] a destroyed banner cannot load");
        return;
    }
    auto* device = DeviceSystem::Require("BannerView");
    if (!device) return;
    device->RequestAd({AdFormat::Banner, adUnitId_, request, {}},
                      [self = weak_from_this()](bool filled) {
                          if (auto view = self.lock()) view->Answer(filled);
                      });
}

void BannerView::Answer(bool filled) {
    if (destroyed_) return;
    if (!filled) {
        OnAdFailedToLoad.Raise(kAdNoFillMessage);
        return;
    }
    loaded_ = true;
    OnAdLoaded.Raise();
}

void BannerView::Show() {
    if (!destroyed_) visible_ = true;
}
void BannerView::Hide() {
    visible_ = false;
}

void BannerView::Destroy() {
    destroyed_ = true;
    visible_ = false;
    loaded_ = false;
}

}  // namespace platform
