/*
 * Asks the boss for its projectiles once on entry, then moves it at the hero's current speed until
 * ShootingTime runs out and Advance follows. Update does not shoot again; it only moves and
 * counts.
 */
#include "game/enemies/VortaFeralisShootState.h"

#include "game/enemies/FeralisFight.h"
#include "game/enemies/VortaFeralisBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisShootState, "Vorta.VortaFeralisShootState") {
    using Vorta::VortaFeralisShootState;
    type.Field("Speed", &VortaFeralisShootState::Speed);
    type.Field("ShootingTime", &VortaFeralisShootState::ShootingTime);
}

namespace Vorta {

void VortaFeralisShootState::StartState() {
    BossEnemyState::StartState();
    Speed = HeroCurrentSpeed();
    if (VortaFeralisBossController* boss = FeralisOf(*this)) boss->InstantiateProjectiles();
    FireFeralisTrigger(*this);
}

void VortaFeralisShootState::Update() {
    if (IsPaused) return;
    const float dt = platform::Time::deltaTime();
    // Read again each frame so that the boss follows the hero's speed changes during the state.
    Speed = HeroCurrentSpeed();
    ShootingTime -= dt;
    MoveBossForward(Speed * dt);
    if (ShootingTime <= 0.f) ChangeState(int(BossStateEnum::Advance), true);
}

}  // namespace Vorta
