/*
 * On launch, looks the boss up in the scene and puts it into the Die state; the base class's
 * launch is not called.
 */
#include "game/enemies/BossDieTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossDieTriggerModuleObject, "Vorta.BossDieTriggerModuleObject") {}

namespace Vorta {

void BossDieTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::Die));
}

}  // namespace Vorta
