#pragma once

#include <memory>
#include <string>

#include "platform/device/LoadableAd.h"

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

// A banner of the ads SDK. Headless it shows nothing: it keeps its visible flag and loads as
// every ad does (LoadableAd). Like the SDK's, a view is visible from its creation; a destroyed
// one stays hidden and silent.
class BannerView : public LoadableAd {
  public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size,
                                              AdPosition position);

    void Show();
    void Hide();
    void Destroy();

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }

  private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);

    AdSize size_;
    AdPosition position_;
    bool visible_ = true;
};

}  // namespace platform
