#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/publisher/DFPKeyValue.h"

namespace Vorta {

// One publisher game of the remote ad configuration. A text the document lacks is empty; a
// list it lacks is none, which differs from an empty one (an empty list of pairs stops a
// banner, only a missing one stops an interstitial). A copy is a new entry whose lists are
// shared with the original's, not duplicated.
class DFPGameConfiguration {
  public:
    using Thresholds = std::shared_ptr<std::vector<int>>;

    // Compared exactly with the manager's game name.
    std::string GameName;
    std::string PropertyName;
    // How this game is reported when it is installed.
    std::string SchemeName;
    std::string AdUnitId;
    // The "game" targeting value.
    std::string Promo;
    // The Android package the installed test looks for.
    std::string PackageName;
    // Bucket bounds of the runs, minutes and money counters.
    Thresholds TimesPlayedThresholds;
    Thresholds TimeSpentThresholds;
    Thresholds MoneySpentThresholds;
    std::shared_ptr<std::vector<DFPKeyValue>> KeyValuePairs;
};

}  // namespace Vorta
