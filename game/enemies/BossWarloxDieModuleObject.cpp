/*
 * Sends the boss straight to its Die state. Remaining lives are not looked at, so a boss with
 * lives left goes the same way.
 */
#include "game/enemies/BossWarloxDieModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossWarloxDieModuleObject, "Vorta.BossWarloxDieModuleObject") {}

namespace Vorta {

void BossWarloxDieModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::Die));
}

}  // namespace Vorta
