/*
 * Switches the boss to its Jump state. The boss is looked up afresh on each launch, so the trigger
 * holds no reference between launches.
 */
#include "game/enemies/BossJumpTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossJumpTriggerModuleObject, "Vorta.BossJumpTriggerModuleObject") {}

namespace Vorta {

void BossJumpTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::Jump));
}

}  // namespace Vorta
