#pragma once

#include "PlexaRunnerEngine/data/StoreItemType.h"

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

// Records and saved data carry these numbers, and the framework reads them as its own kinds: a
// shared member that drifts from the framework's number breaks the build here, not the data.
static_assert(static_cast<int>(VortaStoreItemType::SoftCoins) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::SoftCoins));
static_assert(static_cast<int>(VortaStoreItemType::HardCoins) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::HardCoins));
static_assert(static_cast<int>(VortaStoreItemType::Lives) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::Lives));
static_assert(static_cast<int>(VortaStoreItemType::Chest) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::Chest));
static_assert(static_cast<int>(VortaStoreItemType::Pack) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::Pack));
static_assert(static_cast<int>(VortaStoreItemType::Booster) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::Booster));
static_assert(static_cast<int>(VortaStoreItemType::CollectibleItem) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::CollectibleItem));
static_assert(static_cast<int>(VortaStoreItemType::Skin) ==
              static_cast<int>(PlexaRunnerEngine::StoreItemType::Skin));

}  // namespace Vorta
