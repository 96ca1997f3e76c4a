/*
 * Lowers a flying enemy straight down until it hovers over the hero's starting height. StartState
 * fixes the target and the speed once; Update then moves the enemy frame by frame and hands over
 * to Idle.
 */
#include "game/enemies/EnemyFlyAdvanceState.h"

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::EnemyFlyAdvanceState, "Vorta.EnemyFlyAdvanceState") {
    using Vorta::EnemyFlyAdvanceState;
    type.Field("FlySpeed", &EnemyFlyAdvanceState::FlySpeed);
    type.Field("FlyHeight", &EnemyFlyAdvanceState::FlyHeight);
    type.Field("FinalPosition", &EnemyFlyAdvanceState::FinalPosition);
}

namespace Vorta {

namespace {

// The flyer stops this far above the hero.
constexpr float kHoverHeight = 4.f;

}  // namespace

void EnemyFlyAdvanceState::StartState() {
    const PlexaRunnerEngine::PlayerController* hero =
        EnemyController ? EnemyController->Player.Get() : nullptr;
    // Copied once, so a later jump of the hero does not shift the stopping height. Without a hero
    // the value already in the field stays.
    if (hero) FinalPosition = hero->transform()->position();
    if (const auto* config = Config()) FlySpeed = config->AdvanceSpeed;
    EnemyState::StartState();
}

void EnemyFlyAdvanceState::Update() {
    platform::Transform* enemy = EnemyTransform();
    if (!enemy || IsFinished) return;
    // The height is tested before moving, so the last step may dip below the line. With the target
    // at y 0, speed 10 and a frame of 0.1 s, a flyer at 4.5 steps to 3.5 and changes to Idle on
    // the next frame.
    if (enemy->position().y <= FinalPosition.y + kHoverHeight)
        ChangeState(PlexaRunnerEngine::EnemyStateEnum::Idle, true);
    else
        MoveEnemy(platform::Vector3(0.f, -FlySpeed * platform::Time::deltaTime(), 0.f));
}

}  // namespace Vorta
