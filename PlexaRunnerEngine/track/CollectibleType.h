#pragma once

namespace PlexaRunnerEngine {

// What a pickup gives; the game's chests use 4.
enum class CollectibleType : int { None = 0, Coin = 1, CoinPack = 2, Challenge = 3 };

}  // namespace PlexaRunnerEngine
