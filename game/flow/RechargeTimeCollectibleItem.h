#pragma once

#include "game/flow/GameCollectibleItem.h"

namespace Vorta {

// Lengthens the alien form in progress by the record's share of the time left.
class RechargeTimeCollectibleItem : public GameCollectibleItem {
    PLATFORM_TYPE(RechargeTimeCollectibleItem, GameCollectibleItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
};

}  // namespace Vorta
