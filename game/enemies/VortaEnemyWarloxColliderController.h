#pragma once

#include "game/enemies/VortaEnemyController.h"

namespace Vorta {

// The sorcerer boss's body: what hurts the body hurts the boss above it, through the boss's
// own states. A hero shot counts only while the boss rests on the ground (between its ground
// shots it does not); the body is never counted as passed or avoided. Without a boss among its
// parents nothing happens.
class VortaEnemyWarloxColliderController : public VortaEnemyController {
    PLATFORM_TYPE(VortaEnemyWarloxColliderController, VortaEnemyController)

  public:
    static constexpr int BOSS_HURT_STATE = 6;

    // The boss found among the body's parents goes into its hurt state.
    virtual void HurtBoss();
    void ShootCollided() override;
    void CheckIfPlayerPased() override {}
};

}  // namespace Vorta
