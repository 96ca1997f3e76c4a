/*
 * Plays the greeting once on entry, then counts IdleTime down frame by frame and asks for Advance.
 * The countdown does not depend on the sound, so a boss that FeralisOf cannot supply still moves
 * on.
 */
#include "game/enemies/VortaFeralisIdleState.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisIdleState, "Vorta.VortaFeralisIdleState") {
    type.Field("IdleTime", &Vorta::VortaFeralisIdleState::IdleTime);
}

namespace Vorta {

void VortaFeralisIdleState::StartState() {
    BossEnemyState::StartState();
    if (VortaFeralisBossController* boss = FeralisOf(*this))
        PlayFeralisSound(boss->FeralisHelloSFX.Get());
}

void VortaFeralisIdleState::Update() {
    if (IsPaused) return;
    // Paused frames return before this line and cost no idle time.
    IdleTime -= platform::Time::deltaTime();
    if (IdleTime <= 0.f) ChangeState(int(BossStateEnum::Advance), true);
}

}  // namespace Vorta
