#pragma once

#include <memory>
#include <string>

#include "platform/device/AdRequest.h"
#include "platform/loop/Event.h"

namespace platform {

// What a banner and an interstitial of the ads SDK share: an ad unit, a load and its answer.
// Headless, a load is recorded (DeviceSystem::adRequests) and answered on the next frame,
// loaded or failed as the device profile's fill says. A destroyed ad refuses to load (a log
// line) and hears no answer still on its way; an ad released before its answer hears none.
class LoadableAd : public std::enable_shared_from_this<LoadableAd> {
  public:
    virtual ~LoadableAd() = default;
    LoadableAd(const LoadableAd&) = delete;
    LoadableAd& operator=(const LoadableAd&) = delete;

    void LoadAd(const AdRequest& request);

    const std::string& adUnitId() const { return adUnitId_; }
    bool isDestroyed() const { return destroyed_; }

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;

  protected:
    // `kind` names the ad in log lines ("BannerView").
    LoadableAd(AdFormat format, std::string adUnitId, const char* kind);

    // Silent from now on; what it drops is the derived ad's own.
    void MarkDestroyed() { destroyed_ = true; }

    bool loaded_ = false;

  private:
    void Answer(bool filled);

    AdFormat format_;
    std::string adUnitId_;
    const char* kind_;
    bool destroyed_ = false;
};

}  // namespace platform
