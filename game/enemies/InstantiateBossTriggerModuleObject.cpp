/*
 * Gets the robot through CallIn and uses its created flag to choose between starting the fight and
 * nudging the running one.
 */
#include "game/enemies/InstantiateBossTriggerModuleObject.h"

#include "game/enemies/BossEnemyState.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::InstantiateBossTriggerModuleObject,
                  "Vorta.InstantiateBossTriggerModuleObject") {
    type.Field("BossPath", &Vorta::InstantiateBossTriggerModuleObject::BossPath);
}

namespace Vorta {

void InstantiateBossTriggerModuleObject::InstantiateBoss() {
    bool created = false;
    VortaBigBotBossController* robot = VortaBigBotBossController::CallIn(BossPath, created);
    if (!robot) return;
    // Init is kept for a new robot. One already there gets the trigger passed to its active state,
    // which decides what follows; without an active state nothing more happens.
    if (created)
        robot->Init();
    else if (BossEnemyState* state = robot->ActiveStates.Get())
        state->OnHitTrigger(this);
}

}  // namespace Vorta
