#include "game/enemies/VortaEnemyWarloxColliderController.h"

#include "game/enemies/VortaBossEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyWarloxColliderController,
                  "Vorta.VortaEnemyWarloxColliderController") {}

namespace Vorta {

void VortaEnemyWarloxColliderController::HurtBoss() {
    if (auto* boss = GetComponentInParent<VortaBossEnemyController>())
        boss->ChangeState(BOSS_HURT_STATE);
}

}  // namespace Vorta
