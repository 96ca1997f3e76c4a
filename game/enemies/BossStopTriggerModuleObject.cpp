/*
 * Picks the state in which the boss halts by the boss's class: Attack for a
 * VortaFeralisBossController, Landing for another boss.
 */
#include "game/enemies/BossStopTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossStopTriggerModuleObject, "Vorta.BossStopTriggerModuleObject") {}

namespace Vorta {

void BossStopTriggerModuleObject::LaunchTrigger() {
    auto* boss = VortaBossEnemyController::FindInScene();
    if (!boss) return;
    // A null result from the cast simply means a different kind of boss; a missing boss has
    // already returned above.
    const bool scientist = dynamic_cast<VortaFeralisBossController*>(boss) != nullptr;
    boss->ChangeState(int(scientist ? BossStateEnum::Attack : BossStateEnum::Landing));
}

}  // namespace Vorta
