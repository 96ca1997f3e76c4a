#pragma once

namespace PlexaRunnerEngine {

// Fixes an explicit integer for each item type, so reordering the names changes no value.
enum class ItemType : int { Attack = 0, Defence = 1, Coins = 2, Exp = 3, Time = 4 };

}  // namespace PlexaRunnerEngine
