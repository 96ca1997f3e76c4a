/*
 * Plays the death once on entry: the buddy gets the same animation trigger and the dead smoke
 * starts. There is no Update here, so this class neither moves the boss nor leaves the state.
 */
#include "game/enemies/VortaJestrikDieBossState.h"

#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJestrikDieBossState, "Vorta.VortaJestrikDieBossState") {}

namespace Vorta {

void VortaJestrikDieBossState::StartState() {
    if (IsStarted) return;
    BossEnemyState::StartState();
    VortaJestrikPasiveBossController::MirrorToBuddy(BossController.Get(), AnimationTriggers);
    auto* clown = dynamic_cast<VortaJestrikBossController*>(BossController.Get());
    if (clown && clown->SmokeDead) clown->SmokeDead->Play(true);
}

}  // namespace Vorta
