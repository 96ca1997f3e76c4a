/*
 * Reuses the ordinary landing, which already puts the thrust fire out and sets the sinking speed,
 * and only adds the explosions once that start has run.
 */
#include "game/enemies/VortaBigBotBossDeadlyLandingState.h"

#include "game/enemies/VortaBigBotBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotBossDeadlyLandingState,
                  "Vorta.VortaBigBotBossDeadlyLandingState") {}

namespace Vorta {

void VortaBigBotBossDeadlyLandingState::StartActions() {
    VortaBigBotBossLandingState::StartActions();
    if (auto* robot = VortaBigBotBossController::Owning(*this)) robot->ShowDeadExplosions(true);
}

}  // namespace Vorta
