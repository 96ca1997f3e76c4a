/*
 * Swaps the beaten robot's effects when it dies: the explosions that the deadly states started are
 * ended here, and smoke takes over. It adds no movement.
 */
#include "game/enemies/VortaBigBotBossDieState.h"

#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossDieState, "Vorta.VortaBigBotBossDieState") {
    type.Field("LandingSpeed", &Vorta::VortaBigBotBossDieState::LandingSpeed);
}

namespace Vorta {

void VortaBigBotBossDieState::StartActions() {
    BossEnemyState::StartActions();
    if (auto* robot = VortaBigBotBossController::Owning(*this)) {
        robot->ShowDeadExplosions(false);
        robot->ShowDeadSmoke(true);
    }
}

}  // namespace Vorta
