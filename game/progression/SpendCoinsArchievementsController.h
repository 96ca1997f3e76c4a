#pragma once

#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts the coins spent in the store, each item's price as it is applied.
class SpendCoinsArchievementsController : public ArchievementController {
    PLATFORM_TYPE(SpendCoinsArchievementsController, ArchievementController)

  public:
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void VortaStoreManager_OnCoinsSpent(float price);
};

}  // namespace Vorta
