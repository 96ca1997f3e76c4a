/*
 * Picks the side an enemy strikes from the hero's lane, turns the model towards the attack point
 * and later back down the track. StartState arms the first turn; StartActions fixes the side, runs
 * the framework's attack, ends that turn and schedules ReturnToPosition. Update chooses between
 * the two turns by the flags lookAttackPoint and move.
 */
#include "game/enemies/VortaEnemyAttackSidesState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/EnemyStateMotions.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaEnemyAttackSidesState, "Vorta.VortaEnemyAttackSidesState") {
    using Vorta::VortaEnemyAttackSidesState;
    type.Field("AttackLane", &VortaEnemyAttackSidesState::AttackLane);
    type.Field("move", &VortaEnemyAttackSidesState::move);
    type.Field("speed", &VortaEnemyAttackSidesState::speed);
    type.Field("lookAttackPoint", &VortaEnemyAttackSidesState::lookAttackPoint);
    type.Field("SpeedLookAttackPoint", &VortaEnemyAttackSidesState::SpeedLookAttackPoint);
    type.Method("ReturnToPosition", &VortaEnemyAttackSidesState::ReturnToPosition);
}

namespace Vorta {

namespace {

constexpr float kTurnBackDelay = 1.f;
const platform::Vector3 kDownTheTrack(0.f, 0.f, -1.f);

}  // namespace

// An enemy in lane 0 strikes Right at a hero in lane 1 and Left at one in lane -1. Without a
// controller the enemy counts as being in the hero's lane, which gives Front.
AttackLaneEnum VortaEnemyAttackSidesState::GetAttackLane(int PlayerLane) {
    const int own = EnemyController ? EnemyController->GetActualLane() : PlayerLane;
    if (own == PlayerLane) return AttackLaneEnum::Front;
    return own < PlayerLane ? AttackLaneEnum::Right : AttackLaneEnum::Left;
}

void VortaEnemyAttackSidesState::StartState() {
    EnemyAttackState::StartState();
    lookAttackPoint = true;
}

void VortaEnemyAttackSidesState::StartActions() {
    const PlexaRunnerEngine::PlayerController* hero =
        EnemyController ? EnemyController->Player.Get() : nullptr;
    // Set before the framework's start actions, so that they already find the new side; without a
    // hero the previous value stays.
    if (hero) AttackLane = GetAttackLane(hero->Data.ActualLane);
    move = false;
    EnemyAttackState::StartActions();
    // With both flags false Update turns nothing, so the model holds its pose until
    // ReturnToPosition sets move a second later.
    lookAttackPoint = false;
    Invoke("ReturnToPosition", kTurnBackDelay);
}

void VortaEnemyAttackSidesState::ReturnToPosition() {
    move = true;
}

void VortaEnemyAttackSidesState::Update() {
    platform::GameObject* model = EnemyObject.Get();
    if (!model || !IsStarted || IsFinished || IsPaused) return;
    const float dt = platform::Time::deltaTime();
    if (lookAttackPoint && !move) {
        EnemyAttackState::Update();
        TurnModelTowards(model, LookAtPoint, SpeedLookAttackPoint * dt);
    } else if (move) {
        TurnModelTowards(model, kDownTheTrack, speed * dt);
    }
}

void VortaEnemyAttackSidesState::SetAnimationTrigger() {
    std::size_t index = 0;
    // Indexes the trigger list in pairs: a strike to the left at health 1 fires 2 + 1 = 3, one to
    // the right at health 3 fires 4. Reordering the list changes which animation plays.
    if (AttackLane == AttackLaneEnum::Left) index = 2;
    if (AttackLane == AttackLaneEnum::Right) index = 4;
    FireTriggerAt(*this, Health() <= 1 ? index + 1 : index);
}

}  // namespace Vorta
