/*
 * Turns the model towards the attack point, then back down the track, and chooses the attack
 * animation. StartActions schedules ReturnToPosition, whose flag makes Update swap the first turn
 * for the second. The framework's own Update runs during the first turn but not during the way
 * back.
 */
#include "game/enemies/VortaEnemyAttackState.h"

#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "game/enemies/EnemyStateMotions.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaEnemyAttackState, "Vorta.VortaEnemyAttackState") {
    using Vorta::VortaEnemyAttackState;
    type.Field("move", &VortaEnemyAttackState::move);
    type.Field("speed", &VortaEnemyAttackState::speed);
    type.Field("lookAttackPoint", &VortaEnemyAttackState::lookAttackPoint);
    type.Field("SpeedLookAttackPoint", &VortaEnemyAttackState::SpeedLookAttackPoint);
    type.Method("ReturnToPosition", &VortaEnemyAttackState::ReturnToPosition);
}

namespace Vorta {

namespace {

constexpr float kTurnBackDelay = 1.f;
const platform::Vector3 kDownTheTrack(0.f, 0.f, -1.f);

// While the hero dodges or strikes, the framework's rule picks the animation.
bool HeroDodgesOrStrikes(int heroState) {
    using PlexaRunnerEngine::PlayerStateEnum;
    // The range test relies on the dodge ids lying in one run from AvoidEnemyFront to
    // AvoidEnemyUp; an id added between them counts as a dodge too.
    return heroState == PlayerStateEnum::AttackEnemy ||
           (heroState >= PlayerStateEnum::AvoidEnemyFront &&
            heroState <= PlayerStateEnum::AvoidEnemyUp);
}

}  // namespace

void VortaEnemyAttackState::StartState() {
    EnemyAttackState::StartState();
    lookAttackPoint = true;
}

void VortaEnemyAttackState::StartActions() {
    lookAttackPoint = true;
    // Reset here so that a state started a second time turns towards its target again instead of
    // staying in the turn back.
    move = false;
    EnemyAttackState::StartActions();
    Invoke("ReturnToPosition", kTurnBackDelay);
}

void VortaEnemyAttackState::ReturnToPosition() {
    move = true;
}

void VortaEnemyAttackState::Update() {
    if (!IsStarted || IsFinished || IsPaused) return;
    const float dt = platform::Time::deltaTime();
    // Nothing in this class clears lookAttackPoint after the start, so move alone ends the first
    // turn.
    if (lookAttackPoint && !move) {
        EnemyAttackState::Update();
        TurnModelTowards(EnemyObject.Get(), LookAtPoint, SpeedLookAttackPoint * dt);
    } else if (move) {
        TurnModelTowards(EnemyObject.Get(), kDownTheTrack, speed * dt);
    }
}

void VortaEnemyAttackState::SetAnimationTrigger() {
    if (HeroDodgesOrStrikes(HeroStateId(*this))) {
        EnemyAttackState::SetAnimationTrigger();
        return;
    }
    if (AnimationTriggers.empty()) return;
    // The weak animation comes first here, unlike in VortaEnemyAttackSidesState: health 1 fires
    // trigger 0, health 3 fires trigger 1.
    FireTriggerAt(*this, Health() > 1 ? 1 : 0);
}

}  // namespace Vorta
