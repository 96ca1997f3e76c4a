/*
 * Opens the boss to strikes and decides when it charges again. StartState enables the body and
 * hides the aura, then Update asks for GroundChargeShoot when the idle time has run out and ground
 * shots remain.
 */
#include "game/enemies/VortaWarloxGroundIdleBossState.h"

#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxGroundIdleBossState, "Vorta.VortaWarloxGroundIdleBossState") {
    type.Field("IdleTime", &Vorta::VortaWarloxGroundIdleBossState::IdleTime);
}

namespace Vorta {

void VortaWarloxGroundIdleBossState::StartState() {
    BossEnemyState::StartState();
    auto* boss = VortaWarloxBossController::Owning(*this);
    if (!boss) return;
    if (boss->WarloxCollider) boss->WarloxCollider->SetEnabled(true);
    if (boss->WarloxAura) boss->WarloxAura->SetActive(false);
}

void VortaWarloxGroundIdleBossState::Update() {
    if (!IsRunning() || !BossController) return;
    IdleTime -= platform::Time::deltaTime();
    // Both conditions must hold. With no shots left the time goes on falling below zero and the
    // boss stays, open to a strike.
    if (IdleTime <= 0.f && BossController->BossData.ShootsOnGround > 0)
        ChangeState(int(BossStateEnum::GroundChargeShoot), true);
}

}  // namespace Vorta
