/*
 * On launch, looks the boss up in the scene and asks it to change to its left lane-change state;
 * the base class's launch is not called.
 */
#include "game/enemies/BossChangeLaneLeftTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossChangeLaneLeftTriggerModuleObject,
                  "Vorta.BossChangeLaneLeftTriggerModuleObject") {}

namespace Vorta {

void BossChangeLaneLeftTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::ChangeLaneLeft));
}

}  // namespace Vorta
