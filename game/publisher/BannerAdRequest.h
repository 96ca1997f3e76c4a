#pragma once

#include "platform/device/BannerView.h"

namespace Vorta {

// A banner request waiting for the ad configuration.
struct BannerAdRequest {
    platform::AdPosition Position = platform::AdPosition::Center;
};

}  // namespace Vorta
