/*
 * Holds the boss in its open stance: starting turns on the stop particles and the body and passes
 * the animation triggers to the buddy, and finishing turns the particles off. The body is left on
 * at the finish, so closing it is up to other code.
 */
#include "game/enemies/VortaJestrikStopBossState.h"

#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaJestrikStopBossState, "Vorta.VortaJestrikStopBossState") {}

namespace Vorta {

void VortaJestrikStopBossState::StartState() {
    if (IsStarted) return;
    BossEnemyState::StartState();
    if (auto* clown = dynamic_cast<VortaJestrikBossController*>(BossController.Get())) {
        clown->EnableStopParticles(true);
        clown->EnableBody(true);
    }
    // Outside the cast check, so it is called for a boss of another kind too.
    VortaJestrikPasiveBossController::MirrorToBuddy(BossController.Get(), AnimationTriggers);
}

void VortaJestrikStopBossState::FinishState() {
    if (IsFinished) return;
    BossEnemyState::FinishState();
    if (auto* clown = dynamic_cast<VortaJestrikBossController*>(BossController.Get()))
        clown->EnableStopParticles(false);
}

}  // namespace Vorta
