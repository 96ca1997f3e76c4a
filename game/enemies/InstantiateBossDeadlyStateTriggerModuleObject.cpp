/*
 * Gets the robot through CallIn and puts it directly into DieAdvance, without the Init call or hit
 * trigger that the ordinary instantiate trigger uses.
 */
#include "game/enemies/InstantiateBossDeadlyStateTriggerModuleObject.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::InstantiateBossDeadlyStateTriggerModuleObject,
                  "Vorta.InstantiateBossDeadlyStateTriggerModuleObject") {
    type.Field("BossPath", &Vorta::InstantiateBossDeadlyStateTriggerModuleObject::BossPath);
}

namespace Vorta {

void InstantiateBossDeadlyStateTriggerModuleObject::StartDeadlyState() {
    // CallIn needs this output, but it is not read afterwards: a new robot and one already there
    // get the same state.
    bool created = false;
    if (VortaBigBotBossController* robot = VortaBigBotBossController::CallIn(BossPath, created))
        robot->ChangeState(int(BossStateEnum::DieAdvance));
}

}  // namespace Vorta
