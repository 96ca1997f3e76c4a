/*
 * Entering the state costs the boss one life through GetHurt and copies its AdvanceSpeed; Update
 * then glides it forward with that speed and counts HurtTime down. When the time is up, the lives
 * left choose the next state. Without a controller only the base start runs.
 */
#include "game/enemies/VortaFeralisHurtState.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisHurtState, "Vorta.VortaFeralisHurtState") {
    using Vorta::VortaFeralisHurtState;
    type.Field("HurtTime", &VortaFeralisHurtState::HurtTime);
    type.Field("Speed", &VortaFeralisHurtState::Speed);
}

namespace Vorta {

void VortaFeralisHurtState::StartState() {
    BossEnemyState::StartState();
    if (!BossController) return;
    BossController->GetHurt(1, nullptr);
    Speed = BossController->BossData.AdvanceSpeed;
    FireFeralisTrigger(*this);
    VortaFeralisBossController* boss = FeralisOf(*this);
    if (boss && boss->ExplosionParticle) boss->ExplosionParticle->Play();
}

void VortaFeralisHurtState::Update() {
    if (IsPaused || !BossController) return;
    const float dt = platform::Time::deltaTime();
    MoveBossForward(Speed * dt);
    HurtTime -= dt;
    if (HurtTime > 0.f) return;
    // Lives are read only once the hurt time is over: 0 or less gives DieAdvance, 1 or more gives
    // Advance.
    const bool defeated = BossController->BossData.Lives <= 0;
    ChangeState(int(defeated ? BossStateEnum::DieAdvance : BossStateEnum::Advance), true);
}

}  // namespace Vorta
