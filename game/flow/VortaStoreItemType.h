#pragma once

namespace Vorta {

// The framework's store item kinds, plus the daily challenge's prizes.
enum class VortaStoreItemType : int {
    SoftCoins = 0,
    HardCoins = 1,
    Lives = 2,
    Chest = 3,
    Pack = 4,
    Booster = 5,
    CollectibleItem = 6,
    Skin = 7,
    CollectibleDailyPrize = 8,
};

}  // namespace Vorta
