#pragma once

#include "game/flow/GameCollectibleItem.h"

namespace Vorta {

// Raises every experience credit of the run by the record's share while it is in force.
class ExperienceCollectibleItem : public GameCollectibleItem {
    PLATFORM_TYPE(ExperienceCollectibleItem, GameCollectibleItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
};

}  // namespace Vorta
