/*
 * Turns the ordinary advance into the beaten robot's flight by changing only its effects.
 */
#include "game/enemies/VortaBigBotBossDeadlyAdvanceState.h"

#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossDeadlyAdvanceState,
                  "Vorta.VortaBigBotBossDeadlyAdvanceState") {}

namespace Vorta {

void VortaBigBotBossDeadlyAdvanceState::StartActions() {
    VortaBigBotBossAdvanceState::StartActions();
    if (auto* robot = VortaBigBotBossController::Owning(*this)) {
        // Comes after the advance start, so that nothing set there overrides these two effects.
        robot->EnableThrustFX(false);
        robot->ShowDeadExplosions(true);
    }
}

}  // namespace Vorta
