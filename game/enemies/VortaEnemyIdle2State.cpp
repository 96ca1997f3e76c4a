/*
 * Fires the animation trigger at index 1 when Health() is one or less, otherwise index 0.
 */
#include "game/enemies/VortaEnemyIdle2State.h"

#include "game/enemies/EnemyStateMotions.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaEnemyIdle2State, "Vorta.VortaEnemyIdle2State") {}

namespace Vorta {

void VortaEnemyIdle2State::SetAnimationTrigger() {
    FireTriggerAt(*this, Health() <= 1 ? 1 : 0);
}

}  // namespace Vorta
