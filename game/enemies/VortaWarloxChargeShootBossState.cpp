/*
 * Prepares shots at the start, waits out the recharge time and then picks the state that follows.
 * MustMove selects the form throughout: which points are used, whether the boss moves and where it
 * goes next. The shots are made here but not launched; they wait in the boss's list.
 */
#include "game/enemies/VortaWarloxChargeShootBossState.h"

#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxChargeShootBossState, "Vorta.VortaWarloxChargeShootBossState") {
    using Vorta::VortaWarloxChargeShootBossState;
    type.Field("Speed", &VortaWarloxChargeShootBossState::Speed);
    type.Field("RechargeTime", &VortaWarloxChargeShootBossState::RechargeTime);
    type.Field("MustMove", &VortaWarloxChargeShootBossState::MustMove);
}

namespace Vorta {

void VortaWarloxChargeShootBossState::StartState() {
    BossEnemyState::StartState();
    Speed = VortaWarloxBossController::HeroSpeed();
    if (auto* boss = VortaWarloxBossController::Owning(*this))
        boss->InstantiateProjectiles(MustMove, boss->BossData.ShootsOnAir);
}

void VortaWarloxChargeShootBossState::Update() {
    // The boss is checked here because Recharged uses it without a check of its own.
    if (!IsRunning() || !BossController) return;
    const float dt = platform::Time::deltaTime();
    // Read again so that the boss keeps up as the hero's speed changes during the charge.
    Speed = VortaWarloxBossController::HeroSpeed();
    RechargeTime -= dt;
    if (MustMove) MoveBossForward(Speed * dt);
    if (RechargeTime <= 0.f) Recharged();
}

void VortaWarloxChargeShootBossState::Recharged() {
    BossControllerData& data = BossController->BossData;
    if (MustMove) {
        ChangeState(int(BossStateEnum::Shoot), true);
    } else if (data.Lives < LAST_GROUND_SHOOT_LIVES) {
        // The ground idle state charges again while this count is above zero, so clearing it keeps
        // the boss resting.
        data.ShootsOnGround = 0;
        ChangeState(int(BossStateEnum::GroundIdle), true);
    } else {
        ChangeState(int(BossStateEnum::GroundShoot), true);
    }
}

}  // namespace Vorta
