#pragma once

#include <string>

#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts coins and collectibles of any kind. The records are those of the catalogue at Init:
// before it nothing counts.
class CollectArchievementsController : public ArchievementController {
    PLATFORM_TYPE(CollectArchievementsController, ArchievementController)

  public:
    Records coinsCollectAchievements;
    Records objectCollectAchievements;

    void BindEvents() override;
    void UnBindEvents() override;
    void Init() override;
    virtual void VortaCoin_OnCoinCollected();
    virtual void VortaCollectible_OnCollect(const std::string& id);
};

}  // namespace Vorta
