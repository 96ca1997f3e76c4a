#pragma once

#include "game/flow/GameCollectibleItem.h"

namespace Vorta {

// Adds the record's quantity to the playing character's defence for the run.
class DefenseCollectibleItem : public GameCollectibleItem {
    PLATFORM_TYPE(DefenseCollectibleItem, GameCollectibleItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
};

}  // namespace Vorta
