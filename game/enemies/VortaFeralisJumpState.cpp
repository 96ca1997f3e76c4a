/*
 * Carries the boss forward at the hero's run speed until JumpTime is used up, then asks for
 * AdvanceFaster. StartState settles the length of the jump once, while Update reads the speed
 * afresh each unpaused frame.
 */
#include "game/enemies/VortaFeralisJumpState.h"

#include "game/enemies/FeralisFight.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaFeralisJumpState, "Vorta.VortaFeralisJumpState") {
    using Vorta::VortaFeralisJumpState;
    type.Field("JumpTime", &VortaFeralisJumpState::JumpTime);
    type.Field("Speed", &VortaFeralisJumpState::Speed);
}

namespace Vorta {

namespace {

// Above this run speed the jump lands earlier by kShortening.
constexpr float kFastRun = 20.f;
constexpr float kShortening = 0.5f;

}  // namespace

void VortaFeralisJumpState::StartState() {
    BossEnemyState::StartState();
    Speed = HeroRunSpeed();
    // A JumpTime of 1.5 becomes 1 at run speed 21 but stays 1.5 at exactly 20.
    if (Speed > kFastRun) JumpTime -= kShortening;
}

void VortaFeralisJumpState::Update() {
    if (IsPaused) return;
    const float dt = platform::Time::deltaTime();
    Speed = HeroRunSpeed();
    JumpTime -= dt;
    MoveBossForward(Speed * dt);
    if (JumpTime <= 0.f) ChangeState(int(BossStateEnum::AdvanceFaster), true);
}

}  // namespace Vorta
