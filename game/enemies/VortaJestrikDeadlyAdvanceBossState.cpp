/*
 * Sends the boss forward at a constant speed with no countdown and no state change of its own.
 * StartState plays the deadly smoke and takes the speed once; Update applies it while the state is
 * running.
 */
#include "game/enemies/VortaJestrikDeadlyAdvanceBossState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaJestrikBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikDeadlyAdvanceBossState,
                  "Vorta.VortaJestrikDeadlyAdvanceBossState") {
    using Vorta::VortaJestrikDeadlyAdvanceBossState;
    type.Field("Speed", &VortaJestrikDeadlyAdvanceBossState::Speed);
    type.Field("ActualPosition", &VortaJestrikDeadlyAdvanceBossState::ActualPosition);
}

namespace Vorta {

void VortaJestrikDeadlyAdvanceBossState::StartState() {
    if (IsStarted) return;
    BossEnemyState::StartState();
    // The cast gives null for a missing controller or another kind of boss; the smoke is then
    // skipped, but the run still happens.
    auto* clown = dynamic_cast<VortaJestrikBossController*>(BossController.Get());
    if (clown && clown->SmokeDeadly) clown->SmokeDeadly->Play(true);
    const PlexaRunnerEngine::PlayerController* hero = Hero();
    // Only the hero's own configuration is read, not the current character's; without it Speed
    // keeps its earlier value.
    if (hero && hero->Config) Speed = hero->Config->MoveConfig.RunSpeed;
}

void VortaJestrikDeadlyAdvanceBossState::Update() {
    if (IsRunning()) MoveBossForward(Speed * platform::Time::deltaTime());
}

}  // namespace Vorta
