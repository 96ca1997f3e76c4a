#pragma once

#include "game/flow/GameCollectibleItem.h"

namespace Vorta {

// Adds the record's share to the run's coin multiplier.
class CoinsCollectibleItem : public GameCollectibleItem {
    PLATFORM_TYPE(CoinsCollectibleItem, GameCollectibleItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
};

}  // namespace Vorta
