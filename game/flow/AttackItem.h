#pragma once

#include "PlexaRunnerEngine/characters/GameItem.h"

namespace Vorta {

// A level-bound item: in effect only on a character the player has at its required level.
class AttackItem : public PlexaRunnerEngine::GameItem {
    PLATFORM_TYPE(AttackItem, PlexaRunnerEngine::GameItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
};

}  // namespace Vorta
