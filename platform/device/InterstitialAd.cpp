/*
 * Shows a loaded ad once: Show spends loaded_, sets showing_ and queues Close for later, and Close
 * raises OnAdClosed unless Destroy has come first.
 */
#include "platform/device/InterstitialAd.h"

#include "platform/device/DeviceSystem.h"
#include "platform/log/Log.h"

namespace platform {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::Show() {
    if (!loaded_) {
        Log::Warning("[InterstitialAd] Show before the ad has loaded: nothing shows");
        return;
    }
    auto* device = DeviceSystem::Require("InterstitialAd");
    if (!device) return;
    loaded_ = false;
    showing_ = true;
    // The ad is held weakly, so one released before the close is due goes quietly. The pointer
    // comes from the base class, hence the cast to reach Close.
    device->Later([self = weak_from_this()] {
        if (auto ad = self.lock()) static_cast<InterstitialAd&>(*ad).Close();
    });
}

void InterstitialAd::Close() {
    if (isDestroyed() || !showing_) return;
    showing_ = false;
    OnAdClosed.Raise();
}

void InterstitialAd::Destroy() {
    MarkDestroyed();
    loaded_ = false;
    showing_ = false;
}

}  // namespace platform
