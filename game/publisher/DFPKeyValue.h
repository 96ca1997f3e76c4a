#pragma once

#include <string>

namespace Vorta {

// A fixed targeting pair of a game's ad configuration, sent with its banner and interstitial
// requests.
struct DFPKeyValue {
    std::string key;
    std::string value;
};

}  // namespace Vorta
