#pragma once

namespace Vorta {

// The game's pickups: the framework's kinds and the chests.
enum class VortaCollectibleType : int {
    None = 0,
    Coin = 1,
    CoinPack = 2,
    Challenge = 3,
    Chest = 4
};

}  // namespace Vorta
