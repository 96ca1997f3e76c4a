/*
 * Runs the base start, then fires the scientist's animation trigger, adding no movement of its
 * own.
 */
#include "game/enemies/VortaFeralisDieBossState.h"

#include "game/enemies/FeralisFight.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaFeralisDieBossState, "Vorta.VortaFeralisDieBossState") {}

namespace Vorta {

void VortaFeralisDieBossState::StartState() {
    BossEnemyState::StartState();
    FireFeralisTrigger(*this);
}

}  // namespace Vorta
