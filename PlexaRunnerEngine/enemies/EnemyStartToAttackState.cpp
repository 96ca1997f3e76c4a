/*
 * Compares the enemy's lane with the hero's, picks a point to look at and turns the model to it
 * once at the start. The point must be chosen before the model is turned, and both steps need an
 * owner.
 */
#include "PlexaRunnerEngine/enemies/EnemyStartToAttackState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyStartToAttackState,
                  "PlexaRunnerEngine.EnemyStartToAttackState") {}

namespace PlexaRunnerEngine {

void EnemyStartToAttackState::StartActions() {
    EnemyState::StartActions();
    if (!EnemyController) return;
    const auto* hero = EnemyController->Player.Get();
    // Without a hero the enemy's own lane is passed, which selects the same-lane case and keeps
    // the default point.
    ChangeLookAtPoint(hero ? hero->Data.ActualLane : EnemyController->GetActualLane());
    EnemyObject = EnemyModel();
    if (EnemyObject) EnemyObject->transform()->LookAt(LookAtPoint);
}

void EnemyStartToAttackState::ChangeLookAtPoint(int PlayerLane) {
    LookAtPoint = platform::Vector3(0.f, 0.f, -1.f);
    const int enemyLane = EnemyController->GetActualLane();
    // One lane either side of the lane centre, which lies 1.5 right of the enemy's root.
    if (enemyLane < PlayerLane)
        LookAtPoint = EnemyTransform()->position() + platform::Vector3(4.5f, 0.f, 0.f);
    else if (enemyLane > PlayerLane)
        LookAtPoint = EnemyTransform()->position() + platform::Vector3(-1.5f, 0.f, 0.f);
}

}  // namespace PlexaRunnerEngine
