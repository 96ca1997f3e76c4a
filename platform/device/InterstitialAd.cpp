#include "platform/device/InterstitialAd.h"

#include "platform/device/DeviceSystem.h"
#include "platform/log/Log.h"

namespace platform {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(adUnitId)));
}

void InterstitialAd::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        Log::Warning("[InterstitialAd] a destroyed interstitial cannot load");
        return;
    }
    auto* device = DeviceSystem::Require("InterstitialAd");
    if (!device) return;
    device->RequestAd({AdFormat::Interstitial, adUnitId_, request, {}},
                      [self = weak_from_this()](bool filled) {
                          if (auto ad = self.lock()) ad->Answer(filled);
                      });
}

void InterstitialAd::Answer(bool filled) {
    if (destroyed_) return;
    if (!filled) {
        OnAdFailedToLoad.Raise(kAdNoFillMessage);
        return;
    }
    loaded_ = true;
    OnAdLoaded.Raise();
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
    device->Later([self = weak_from_this()] {
        if (auto ad = self.lock()) ad->Close();
    });
}

void InterstitialAd::Close() {
    if (destroyed_ || !showing_) return;
    showing_ = false;
    OnAdClosed.Raise();
}

void InterstitialAd::Destroy() {
    destroyed_ = true;
    loaded_ = false;
    showing_ = false;
}

}  // namespace platform
