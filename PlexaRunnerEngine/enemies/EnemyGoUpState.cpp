/*
 * Lifts the enemy a little each frame until its height reaches the hero's, then changes to idle.
 * Without an owner or a hero it stays where it is.
 */
#include "PlexaRunnerEngine/enemies/EnemyGoUpState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyGoUpState, "PlexaRunnerEngine.EnemyGoUpState") {
    type.Field("UpSpeed", &PlexaRunnerEngine::EnemyGoUpState::UpSpeed);
}

namespace PlexaRunnerEngine {

void EnemyGoUpState::StartState() {
    EnemyState::StartState();
    if (const auto* config = Config()) UpSpeed = config->GoUpSpeed;
}

void EnemyGoUpState::Update() {
    auto* hero = EnemyController ? EnemyController->Player.Get() : nullptr;
    if (!hero || IsFinished) return;
    // The hero's height is read anew each frame, so the goal moves with him. The last step may
    // overshoot: from 1.9 with a step of 0.3 and the hero at 2, the enemy ends at 2.2.
    if (EnemyTransform()->position().y >= hero->transform()->position().y)
        ChangeState(EnemyStateEnum::Idle, true);
    else
        MoveEnemy(platform::Vector3(0.f, UpSpeed * platform::Time::deltaTime(), 0.f));
}

}  // namespace PlexaRunnerEngine
