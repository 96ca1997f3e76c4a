#pragma once

namespace PlexaRunnerEngine {

// What buying a store item does.
enum class StoreItemType : int {
    SoftCoins = 0,
    HardCoins = 1,
    Lives = 2,
    Chest = 3,
    Pack = 4,
    Booster = 5,
    CollectibleItem = 6,
    Skin = 7,
};

}  // namespace PlexaRunnerEngine
