#pragma once

#include <memory>
#include <string>

#include "platform/device/LoadableAd.h"
#include "platform/loop/Event.h"

namespace platform {

// A full-screen ad of the ads SDK; it loads as every ad does (LoadableAd). Headless, a shown
// ad is dismissed by the player on the frame after it shows, which closes it. An ad shows
// once; a destroyed one stays silent.
class InterstitialAd : public LoadableAd {
  public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    bool IsLoaded() const { return loaded_; }
    // Nothing (and a log line) unless it has loaded.
    void Show();
    void Destroy();

    bool isShowing() const { return showing_; }

    Event<> OnAdClosed;

  private:
    explicit InterstitialAd(std::string adUnitId)
        : LoadableAd(AdFormat::Interstitial, std::move(adUnitId), "InterstitialAd") {}
    void Close();

    bool showing_ = false;
};

}  // namespace platform
