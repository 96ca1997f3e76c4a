/*
 * Slides the boss sideways by one lane width and then returns it to Advance. StartState fixes the
 * signed speed and the target x once; Update steps towards that target and uses Direction to tell
 * when it has been reached.
 */
#include "game/enemies/VortaJestrikChangeLaneBossState.h"

#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaJestrikPasiveBossController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaJestrikChangeLaneBossState, "Vorta.VortaJestrikChangeLaneBossState") {
    using Vorta::VortaJestrikChangeLaneBossState;
    type.Field("Direction", &VortaJestrikChangeLaneBossState::Direction);
    type.Field("Destination", &VortaJestrikChangeLaneBossState::Destination);
    type.Field("Speed", &VortaJestrikChangeLaneBossState::Speed);
}

namespace Vorta {

namespace {

constexpr float kLaneWidth = 3.f;

}  // namespace

void VortaJestrikChangeLaneBossState::StartState() {
    if (IsStarted) return;
    BossEnemyState::StartState();
    platform::Transform* boss = BossTransform();
    if (!boss) return;
    Speed = BossController->BossData.ChangeLaneSpeed;
    const bool left = Direction == BossChangeLaneDirecction::Left;
    // ChangeLaneSpeed has to be positive: the sign set here must agree with the side Destination
    // lies on, or the boss never arrives.
    if (left) Speed = -Speed;
    // The target is relative to the x at entry: from 0, left gives -3 and right gives 3. A start
    // off the lane's centre therefore ends equally far off.
    Destination = boss->position().x + (left ? -kLaneWidth : kLaneWidth);
    VortaJestrikPasiveBossController::MirrorToBuddy(BossController.Get(), AnimationTriggers);
}

void VortaJestrikChangeLaneBossState::Update() {
    platform::Transform* boss = BossTransform();
    if (!IsRunning() || !boss) return;
    platform::Vector3 at = boss->position();
    at.x += Speed * platform::Time::deltaTime();
    const bool left = Direction == BossChangeLaneDirecction::Left;
    const bool arrived = left ? at.x <= Destination : at.x >= Destination;
    // Moving left from -2.95 by 0.1 gives -3.05, which is set back to -3 so that overshoot does
    // not build up over several changes.
    if (arrived) at.x = Destination;
    boss->SetPosition(at);
    if (arrived) ChangeState(int(BossStateEnum::Advance), true);
}

}  // namespace Vorta
