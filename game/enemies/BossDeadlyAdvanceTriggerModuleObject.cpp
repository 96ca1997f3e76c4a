/*
 * On launch, looks the boss up in the scene and asks it to change to the DieAdvance state; the
 * base class's launch is not called.
 */
#include "game/enemies/BossDeadlyAdvanceTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossDeadlyAdvanceTriggerModuleObject,
                  "Vorta.BossDeadlyAdvanceTriggerModuleObject") {}

namespace Vorta {

void BossDeadlyAdvanceTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::DieAdvance));
}

}  // namespace Vorta
