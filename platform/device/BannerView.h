#pragma once

#include <memory>
#include <string>

#include "platform/device/AdRequest.h"
#include "platform/loop/Event.h"

namespace platform {

struct AdSize {
    int width = 0;
    int height = 0;
};

enum class AdPosition : int {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

// A banner of the ads SDK. Headless it shows nothing: it keeps its visible flag, and a load is
// recorded and answered on the next frame, loaded or failed as the device profile's fill says.
// Like the SDK's, a view is visible from its creation; a destroyed one stays silent.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size,
                                              AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    bool isDestroyed() const { return destroyed_; }

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;

  private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    void Answer(bool filled);

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace platform
