/*
 * Listens to four combat events and credits each to its own achievement type. The handlers share
 * no state and don't consult one another, so one enemy's end can advance several types when
 * several events are raised for it. Deaths are filtered by the mission tracker's IsEnemy, while
 * the hit handlers go by the health they are given.
 */
#include "game/progression/KillEnemiesArchievementController.h"

#include "PlexaRunnerEngine/enemies/EnemyState.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "game/progression/KillEnemiesMissionController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::KillEnemiesArchievementController,
                  "Vorta.KillEnemiesArchievementController") {}

namespace Vorta {

using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyState;
using PlexaRunnerEngine::PlayerState;

void KillEnemiesArchievementController::BindEvents() {
    DestructibleObject::OnDied.Subscribe(
        this, &KillEnemiesArchievementController::DestructibleObject_OnDied);
    PlayerState::OnAttackFromAbove.Subscribe(
        this, &KillEnemiesArchievementController::PlayerState_OnAttackFromAbove);
    EnemyState::OnEnemyHitProjectile.Subscribe(
        this, &KillEnemiesArchievementController::EnemyState_OnEnemyHitProjectile);
    EnemyState::OnEnemyHitPlayer.Subscribe(
        this, &KillEnemiesArchievementController::EnemyState_OnEnemyHitPlayer);
}

void KillEnemiesArchievementController::UnBindEvents() {
    DestructibleObject::OnDied.Unsubscribe(
        this, &KillEnemiesArchievementController::DestructibleObject_OnDied);
    PlayerState::OnAttackFromAbove.Unsubscribe(
        this, &KillEnemiesArchievementController::PlayerState_OnAttackFromAbove);
    EnemyState::OnEnemyHitProjectile.Unsubscribe(
        this, &KillEnemiesArchievementController::EnemyState_OnEnemyHitProjectile);
    EnemyState::OnEnemyHitPlayer.Unsubscribe(
        this, &KillEnemiesArchievementController::EnemyState_OnEnemyHitPlayer);
}

// IsEnemy is static and accepts null, so no mission has to be running for a death to count.
void KillEnemiesArchievementController::DestructibleObject_OnDied(DestructibleObject* destroyed) {
    if (KillEnemiesMissionController::IsEnemy(destroyed))
        CreditType(ArchievementType::KillEnemies, 1.f);
}

// The stomped enemy isn't looked at: each event is one credit, whatever its health.
void KillEnemiesArchievementController::PlayerState_OnAttackFromAbove(
    PlexaRunnerEngine::EnemyController* /*enemy*/) {
    CreditType(ArchievementType::KillEnemyJumping, 1.f);
}

void KillEnemiesArchievementController::EnemyState_OnEnemyHitProjectile(float health) {
    // Only an exact zero is credited: a hit that leaves 0.5 gives nothing, and the one that takes
    // it to 0 gives one.
    if (health == 0.f) CreditType(ArchievementType::KillEnemyShooting, 1.f);
}

void KillEnemiesArchievementController::EnemyState_OnEnemyHitPlayer(float health) {
    if (health == 0.f) CreditType(ArchievementType::KillEnemyHitting, 1.f);
}

}  // namespace Vorta
