#pragma once

#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts jumps as they start, and on landing what the hero passed over: distinct obstacles
// and enemies.
class JumpArchievementsController : public ArchievementController {
    PLATFORM_TYPE(JumpArchievementsController, ArchievementController)

  public:
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void VortaJumpPlayerState_OnJumpStarted();
    virtual void VortaPlayerJumpController_OnJumpEnemies(int count);
    virtual void VortaPlayerJumpController_OnJumpObstacles(int count);
};

}  // namespace Vorta
