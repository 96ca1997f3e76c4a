/*
 * Fires the boss's prepared projectiles on entry, then waits out a countdown before choosing the
 * next state. MustMove picks between two behaviours: set, the boss travels at the hero's speed and
 * goes on to IdleShoot; clear, it stays in place, spends a shot and goes on to GroundIdle.
 */
#include "game/enemies/VortaWarloxShootBossState.h"

#include "game/enemies/VortaWarloxBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaWarloxShootBossState, "Vorta.VortaWarloxShootBossState") {
    using Vorta::VortaWarloxShootBossState;
    type.Field("Speed", &VortaWarloxShootBossState::Speed);
    type.Field("ShootingTime", &VortaWarloxShootBossState::ShootingTime);
    type.Field("MustMove", &VortaWarloxShootBossState::MustMove);
}

namespace Vorta {

void VortaWarloxShootBossState::StartState() {
    BossEnemyState::StartState();
    Speed = VortaWarloxBossController::HeroSpeed();
    auto* boss = VortaWarloxBossController::Owning(*this);
    if (!boss) return;
    boss->ShootProjectiles();
    // The count belongs to the boss data, not to this state, so it carries over to later states; a
    // volley in the air leaves it untouched.
    if (!MustMove) --boss->BossData.ShootsOnGround;
}

void VortaWarloxShootBossState::SetAnimationTrigger() {
    platform::Animator* animator = BossController ? BossController->Animator.Get() : nullptr;
    if (!animator || AnimationTriggers.empty()) return;
    const size_t index = VortaWarloxBossController::IsADV5Level() ? 1 : 0;
    if (index < AnimationTriggers.size() && !AnimationTriggers[index].empty())
        animator->SetTrigger(AnimationTriggers[index]);
}

void VortaWarloxShootBossState::Update() {
    if (!IsRunning()) return;
    const float dt = platform::Time::deltaTime();
    Speed = VortaWarloxBossController::HeroSpeed();
    ShootingTime -= dt;
    if (MustMove) MoveBossForward(Speed * dt);
    // Tested after the move, so the boss still travels on the frame in which its time runs out and
    // does not stall before the switch.
    if (ShootingTime > 0.f) return;
    ChangeState(int(MustMove ? BossStateEnum::IdleShoot : BossStateEnum::GroundIdle), true);
}

}  // namespace Vorta
