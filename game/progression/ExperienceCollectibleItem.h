#pragma once

#include "game/flow/GameCollectibleItem.h"

namespace Vorta {

// Raises every experience credit of the run by the record's share while it is in force: from
// its use until its effect ends or its object goes (its character leaves play, the scene
// reloads), so that no later run earns a bonus it was not given.
class ExperienceCollectibleItem : public GameCollectibleItem {
    PLATFORM_TYPE(ExperienceCollectibleItem, GameCollectibleItem)

  public:
    void UseItem() override;
    void DisableItemEffect() override;
    void OnDestroy() override;

  private:
    bool shareInForce = false;
};

}  // namespace Vorta
