/*
 * Turns hits on the body into a ChangeState call on the boss found through its parents,
 * unconditionally in HurtBoss and by the boss's current state in ShootCollided.
 */
#include "game/enemies/VortaEnemyWarloxColliderController.h"

#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyWarloxColliderController,
                  "Vorta.VortaEnemyWarloxColliderController") {}

namespace Vorta {

void VortaEnemyWarloxColliderController::HurtBoss() {
    if (auto* boss = GetComponentInParent<VortaBossEnemyController>())
        boss->ChangeState(BOSS_HURT_STATE);
}

void VortaEnemyWarloxColliderController::ShootCollided() {
    auto* boss = GetComponentInParent<VortaBossEnemyController>();
    const BossEnemyState* state = boss ? boss->ActiveStates.Get() : nullptr;
    // A boss with no active state yet ignores the shot, as it does in states other than
    // GroundIdle.
    if (state && state->Id == BossStateEnum::GroundIdle) boss->ChangeState(BOSS_HURT_STATE);
}

}  // namespace Vorta
