/*
 * Sends an ad's request to the device and turns the answer into loaded_ and OnAdLoaded, or into
 * OnAdFailedToLoad alone.
 */
#include "platform/device/LoadableAd.h"

#include "platform/device/DeviceSystem.h"
#include "platform/log/Log.h"

namespace platform {

LoadableAd::LoadableAd(AdFormat format, std::string adUnitId, const char* kind)
    : format_(format), adUnitId_(std::move(adUnitId)), kind_(kind) {}

void LoadableAd::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        Log::Warning(std::string("[") + kind_ + "] a destroyed ad cannot load");
        return;
    }
    auto* device = DeviceSystem::Require(kind_);
    if (!device) return;
    device->RequestAd({format_, adUnitId_, request, {}}, [self = weak_from_this()](bool filled) {
        if (auto ad = self.lock()) ad->Answer(filled);
    });
}

void LoadableAd::Answer(bool filled) {
    // The ad may have been destroyed while its request was pending.
    if (destroyed_) return;
    if (!filled) {
        OnAdFailedToLoad.Raise(kAdNoFillMessage);
        return;
    }
    // Set before the event, so a listener may show the ad straight from OnAdLoaded.
    loaded_ = true;
    OnAdLoaded.Raise();
}

}  // namespace platform
