#pragma once

#include <memory>
#include <string>

#include "platform/device/AdRequest.h"
#include "platform/loop/Event.h"

namespace platform {

// A full-screen ad of the ads SDK. Headless, a load is recorded and answered on the next
// frame as the device profile's fill says; a shown ad is dismissed by the player on the frame
// after it shows, which closes it. An ad shows once; a destroyed one stays silent.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
  public:
    static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    // Nothing (and a log line) unless it has loaded.
    void Show();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    bool isShowing() const { return showing_; }
    bool isDestroyed() const { return destroyed_; }

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<> OnAdClosed;

  private:
    explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
    void Answer(bool filled);
    void Close();

    std::string adUnitId_;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
};

}  // namespace platform
