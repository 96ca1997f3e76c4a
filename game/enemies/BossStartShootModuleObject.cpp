/*
 * Picks the opening state of the boss's volley by the boss's class: Shoot for a
 * VortaFeralisBossController, ShootCharge for another boss.
 */
#include "game/enemies/BossStartShootModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossStartShootModuleObject, "Vorta.BossStartShootModuleObject") {}

namespace Vorta {

void BossStartShootModuleObject::LaunchTrigger() {
    auto* boss = VortaBossEnemyController::FindInScene();
    if (!boss) return;
    // The cast tests the run-time type, so a class derived from the scientist's controller counts
    // as the scientist too.
    const bool scientist = dynamic_cast<VortaFeralisBossController*>(boss) != nullptr;
    boss->ChangeState(int(scientist ? BossStateEnum::Shoot : BossStateEnum::ShootCharge));
}

}  // namespace Vorta
