#pragma once

#include <memory>

#include "game/publisher/DFPKeyValues.h"

namespace Vorta {

// An interstitial request waiting for the ad configuration, with the counters its caller gave.
struct InterstitialAdRequest {
    std::shared_ptr<DFPKeyValues> KeyValues;
};

}  // namespace Vorta
