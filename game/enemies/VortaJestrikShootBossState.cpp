/*
 * Runs a timed shooting stance. Starting it schedules one throw by method name, while Update moves
 * the boss at the hero's speed and counts the stance down, then asks for Advance. The throw and
 * the countdown run on separate timers, so ShootDelay has to be shorter than ShootingTime for the
 * shot to fall within the stance.
 */
#include "game/enemies/VortaJestrikShootBossState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikShootBossState, "Vorta.VortaJestrikShootBossState") {
    using Vorta::VortaJestrikShootBossState;
    type.Field("Speed", &VortaJestrikShootBossState::Speed);
    type.Field("ShootDelay", &VortaJestrikShootBossState::ShootDelay);
    type.Field("ShootingTime", &VortaJestrikShootBossState::ShootingTime);
    type.Method("IntantiateShoot", &VortaJestrikShootBossState::IntantiateShoot);
}

namespace Vorta {

namespace {

float HeroSpeed(const PlexaRunnerEngine::PlayerController* hero) {
    return hero ? hero->Data.CurrentSpeed : 0.f;
}

}  // namespace

void VortaJestrikShootBossState::StartState() {
    // A repeated start would schedule a second throw.
    if (IsStarted) return;
    BossEnemyState::StartState();
    Speed = HeroSpeed(Hero());
    // The method is found by the name registered above, so both spellings must change together.
    Invoke("IntantiateShoot", ShootDelay);
}

void VortaJestrikShootBossState::SetAnimationTrigger() {
    VortaBossEnemyController* boss = BossController.Get();
    platform::Animator* animator = boss ? boss->Animator.Get() : nullptr;
    if (!animator || AnimationTriggers.empty() || boss->BossData.Lives <= 0) return;
    const size_t index = size_t(boss->BossData.Lives - 1);
    // With 3 lives the index is 2, so a list of two entries fires nothing.
    if (index >= AnimationTriggers.size()) return;
    const std::string& trigger = AnimationTriggers[index];
    if (trigger.empty()) return;
    animator->SetTrigger(trigger);
    // The buddy belongs to the passive controller; for another boss the cast gives null and the
    // trigger stays with the boss alone.
    auto* passive = dynamic_cast<VortaJestrikPasiveBossController*>(boss);
    if (auto* buddy = passive ? passive->ClownBuddyAnimator.Get() : nullptr)
        buddy->SetTrigger(trigger);
}

void VortaJestrikShootBossState::Update() {
    if (!IsRunning()) return;
    const float dt = platform::Time::deltaTime();
    Speed = HeroSpeed(Hero());
    // The field itself is the countdown and StartState does not refill it, so it must hold the
    // full time beforehand.
    ShootingTime -= dt;
    MoveBossForward(Speed * dt);
    if (ShootingTime <= 0.f) ChangeState(int(BossStateEnum::Advance), true);
}

void VortaJestrikShootBossState::IntantiateShoot() {
    if (auto* clown = dynamic_cast<VortaJestrikBossController*>(BossController.Get()))
        clown->InstantiateProjectiles();
}

}  // namespace Vorta
