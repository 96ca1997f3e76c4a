/*
 * On launch, looks the boss up in the scene and asks it to change to the DieLanding state; the
 * base class's launch is not called.
 */
#include "game/enemies/BossDeadlyLandingTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossDeadlyLandingTriggerModuleObject,
                  "Vorta.BossDeadlyLandingTriggerModuleObject") {}

namespace Vorta {

void BossDeadlyLandingTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::DieLanding));
}

}  // namespace Vorta
