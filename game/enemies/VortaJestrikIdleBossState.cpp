/*
 * Greets once on entry and stands until IdleTime has run down, then asks for Advance. The sound
 * needs a VortaJestrikBossController, but the countdown does not.
 */
#include "game/enemies/VortaJestrikIdleBossState.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaJestrikBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikIdleBossState, "Vorta.VortaJestrikIdleBossState") {
    type.Field("IdleTime", &Vorta::VortaJestrikIdleBossState::IdleTime);
}

namespace Vorta {

void VortaJestrikIdleBossState::StartState() {
    // Keeps a repeated start from playing the greeting twice.
    if (IsStarted) return;
    BossEnemyState::StartState();
    if (auto* clown = dynamic_cast<VortaJestrikBossController*>(BossController.Get()))
        PlayBossSound(clown->HelloSFX.Get());
}

void VortaJestrikIdleBossState::Update() {
    if (!IsRunning()) return;
    // Time is taken off only while the state is running, so the wait stretches by as long as it is
    // held up.
    IdleTime -= platform::Time::deltaTime();
    if (IdleTime <= 0.f) ChangeState(int(BossStateEnum::Advance), true);
}

}  // namespace Vorta
