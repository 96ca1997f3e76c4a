#pragma once

#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "game/progression/ArchievementController.h"

namespace PlexaRunnerEngine {
class EnemyController;
}

namespace Vorta {

// Counts kills: destroyed enemies (a box or other destroyed track object is no kill), stomps
// from above, and the hurts, by projectile or by any attack, that leave an enemy with no
// health at all.
class KillEnemiesArchievementController : public ArchievementController {
    PLATFORM_TYPE(KillEnemiesArchievementController, ArchievementController)

  public:
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void DestructibleObject_OnDied(PlexaRunnerEngine::DestructibleObject* destroyed);
    virtual void PlayerState_OnAttackFromAbove(PlexaRunnerEngine::EnemyController* enemy);
    virtual void EnemyState_OnEnemyHitProjectile(float health);
    virtual void EnemyState_OnEnemyHitPlayer(float health);
};

}  // namespace Vorta
