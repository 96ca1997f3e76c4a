/*
 * On launch, looks the boss up in the scene and puts it into the GoUp state; the base class's
 * launch is not called.
 */
#include "game/enemies/BossGoUpTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossGoUpTriggerModuleObject, "Vorta.BossGoUpTriggerModuleObject") {}

namespace Vorta {

void BossGoUpTriggerModuleObject::LaunchTrigger() {
    if (auto* boss = VortaBossEnemyController::FindInScene())
        boss->ChangeState(int(BossStateEnum::GoUp));
}

}  // namespace Vorta
