#pragma once

#include "PlexaRunnerEngine/track/CollectibleType.h"

namespace Vorta {

// The game's pickups: the framework's kinds and the chests.
enum class VortaCollectibleType : int {
    None = 0,
    Coin = 1,
    CoinPack = 2,
    Challenge = 3,
    Chest = 4
};

// Records and saved data carry these numbers, and the framework reads them as its own kinds: a
// shared member that drifts from the framework's number breaks the build here, not the data.
static_assert(static_cast<int>(VortaCollectibleType::None) ==
              static_cast<int>(PlexaRunnerEngine::CollectibleType::None));
static_assert(static_cast<int>(VortaCollectibleType::Coin) ==
              static_cast<int>(PlexaRunnerEngine::CollectibleType::Coin));
static_assert(static_cast<int>(VortaCollectibleType::CoinPack) ==
              static_cast<int>(PlexaRunnerEngine::CollectibleType::CoinPack));
static_assert(static_cast<int>(VortaCollectibleType::Challenge) ==
              static_cast<int>(PlexaRunnerEngine::CollectibleType::Challenge));

}  // namespace Vorta
