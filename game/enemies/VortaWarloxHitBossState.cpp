/*
 * Plays out a strike on the boss: the start closes the body, scores and takes the damage, then
 * Update moves the boss ahead until GoBackTime runs out. The lives left at that moment choose
 * between DieAdvance and GoUp.
 */
#include "game/enemies/VortaWarloxHitBossState.h"

#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxHitBossState, "Vorta.VortaWarloxHitBossState") {
    using Vorta::VortaWarloxHitBossState;
    type.Field("GoBackTime", &VortaWarloxHitBossState::GoBackTime);
    type.Field("Speed", &VortaWarloxHitBossState::Speed);
}

namespace Vorta {

void VortaWarloxHitBossState::StartState() {
    BossEnemyState::StartState();
    auto* boss = VortaWarloxBossController::Owning(*this);
    if (!boss) return;
    // Closed while the hit plays out, so the hero cannot strike the same opening twice; the ground
    // idle state opens it again.
    if (boss->WarloxCollider) boss->WarloxCollider->SetEnabled(false);
    if (boss->WarloxAura) boss->WarloxAura->SetActive(true);
    boss->SetNumberOfGroundShoots(0);
    boss->AddScoreForHit();
    boss->GetHurt(1, nullptr);
    // Each hit makes later air volleys one shot larger, up to the cap, so a count of 1 becomes 2
    // if the cap allows.
    if (boss->BossData.ShootsOnAir < MAX_SHOOTS_ON_AIR) ++boss->BossData.ShootsOnAir;
    Speed = boss->BossData.GoBackSpeed;
}

void VortaWarloxHitBossState::Update() {
    if (!IsRunning() || !BossController) return;
    const float dt = platform::Time::deltaTime();
    GoBackTime -= dt;
    MoveBossForward(Speed * dt);
    if (GoBackTime > 0.f) return;
    // Read after StartState has applied the damage, so a boss struck on its last life has 0 here
    // and goes to DieAdvance.
    const bool defeated = BossController->BossData.Lives <= 0;
    ChangeState(int(defeated ? BossStateEnum::DieAdvance : BossStateEnum::GoUp), true);
}

}  // namespace Vorta
