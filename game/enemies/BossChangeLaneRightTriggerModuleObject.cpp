/*
 * On launch, looks the boss up in the scene and asks it to change to its right lane-change state;
 * the base class's launch is not called.
 */
#include "game/enemies/BossChangeLaneRightTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossChangeLaneRightTriggerModuleObject,
                  "Vorta.BossChangeLaneRightTriggerModuleObject") {}

namespace Vorta {

void BossChangeLaneRightTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::ChangeLaneRight));
}

}  // namespace Vorta
