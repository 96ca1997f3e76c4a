/*
 * Keeps a banner's visible flag in step with its life, while loading is left to the LoadableAd
 * base.
 */
#include "platform/device/BannerView.h"

namespace platform {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : LoadableAd(AdFormat::Banner, std::move(adUnitId), "BannerView"),
      size_(size),
      position_(position) {}

void BannerView::Show() {
    // Showing after Destroy changes nothing, whereas Hide needs no such check because it can only
    // clear the flag.
    if (!isDestroyed()) visible_ = true;
}
void BannerView::Hide() {
    visible_ = false;
}

void BannerView::Destroy() {
    MarkDestroyed();
    visible_ = false;
    loaded_ = false;
}

}  // namespace platform
