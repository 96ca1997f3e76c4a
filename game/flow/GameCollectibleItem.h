#pragma once

#include "PlexaRunnerEngine/characters/GameItem.h"

namespace Vorta {

// Base of the run items that change a number of the run; they stay out of the character's
// list of active items.
class GameCollectibleItem : public PlexaRunnerEngine::GameItem {
    PLATFORM_TYPE(GameCollectibleItem, PlexaRunnerEngine::GameItem)

  public:
    void UseItem() override {}
    void DisableItemEffect() override {}
};

}  // namespace Vorta
