/*
 * Applies one strike on entry, then glides the boss forward until HurtTime ends and chooses the
 * next state by the lives left. StartState also switches the body off, and nothing here switches
 * it back on.
 */
#include "game/enemies/VortaJestrikHurtBossState.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikHurtBossState, "Vorta.VortaJestrikHurtBossState") {
    using Vorta::VortaJestrikHurtBossState;
    type.Field("HurtTime", &VortaJestrikHurtBossState::HurtTime);
    type.Field("Speed", &VortaJestrikHurtBossState::Speed);
}

namespace Vorta {

void VortaJestrikHurtBossState::StartState() {
    // This guard matters for the life count: without it, a repeated start would call GetHurt again
    // for the same strike.
    if (IsStarted) return;
    BossEnemyState::StartState();
    VortaBossEnemyController* boss = BossController.Get();
    if (!boss) return;
    boss->GetHurt(1, nullptr);
    if (auto* clown = dynamic_cast<VortaJestrikBossController*>(boss)) clown->EnableBody(false);
    Speed = boss->BossData.GoBackSpeed;
    VortaJestrikPasiveBossController::MirrorToBuddy(boss, AnimationTriggers);
}

void VortaJestrikHurtBossState::Update() {
    if (!IsRunning() || !BossController) return;
    const float dt = platform::Time::deltaTime();
    MoveBossForward(Speed * dt);
    HurtTime -= dt;
    if (HurtTime > 0.f) return;
    // At 0 lives or fewer the boss goes to DieAdvance; with 1 left it goes back to Advance.
    const bool beaten = BossController->BossData.Lives <= 0;
    ChangeState(int(beaten ? BossStateEnum::DieAdvance : BossStateEnum::Advance), true);
}

}  // namespace Vorta
