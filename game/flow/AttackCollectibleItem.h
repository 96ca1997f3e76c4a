#pragma once

#include "game/flow/GameCollectibleItem.h"

namespace Vorta {

// Shortens the playing character's skill cooldown by the record's share.
class AttackCollectibleItem : public GameCollectibleItem {
    PLATFORM_TYPE(AttackCollectibleItem, GameCollectibleItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
};

}  // namespace Vorta
