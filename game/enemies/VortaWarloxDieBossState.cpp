/*
 * Adds one step to the base start: it switches off the boss's strike collider, if there is one, so
 * the body no longer takes contact.
 */
#include "game/enemies/VortaWarloxDieBossState.h"

#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWarloxDieBossState, "Vorta.VortaWarloxDieBossState") {}

namespace Vorta {

void VortaWarloxDieBossState::StartState() {
    BossEnemyState::StartState();
    auto* boss = VortaWarloxBossController::Owning(*this);
    if (boss && boss->WarloxCollider) boss->WarloxCollider->SetEnabled(false);
}

}  // namespace Vorta
