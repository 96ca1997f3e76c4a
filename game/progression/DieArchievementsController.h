/*
 * Ties the hero's death event to the achievement base through a bind and unbind pair and one
 * handler.
 */
#pragma once

#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts the hero's deaths.
class DieArchievementsController : public ArchievementController {
    PLATFORM_TYPE(DieArchievementsController, ArchievementController)

  public:
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void VortaDiePlayerState_OnPlayerDied();
};

}  // namespace Vorta
