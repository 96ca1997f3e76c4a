/*
 * Picks a destination x once on start, then each frame moves the enemy sideways and forward until
 * it is within Offset of it, and changes to Idle. The hero's later moves are not followed.
 */
#include "PlexaRunnerEngine/enemies/EnemyChangeLane.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyChangeLane, "PlexaRunnerEngine.EnemyChangeLane") {
    using PlexaRunnerEngine::EnemyChangeLane;
    type.Field("AdvanceSpeed", &EnemyChangeLane::AdvanceSpeed);
    type.Field("ChangeLaneSpeed", &EnemyChangeLane::ChangeLaneSpeed);
    type.Field("EnemyLane", &EnemyChangeLane::EnemyLane);
    type.Field("Offset", &EnemyChangeLane::Offset);
}

namespace PlexaRunnerEngine {

namespace {

// Enemy roots stand this far left of their lane's centre.
constexpr float ROOT_TO_LANE_CENTRE = 1.5f;

}  // namespace

void EnemyChangeLane::StartActions() {
    EnemyState::StartActions();
    if (!EnemyController) return;
    if (const auto* config = Config()) AdvanceSpeed = config->AdvanceSpeed;
    // Replaces the authored value on each start. An advance of 4 gives 9 sideways, or -9 when the
    // hero's lane is the lower one.
    ChangeLaneSpeed = AdvanceSpeed + 5.f;
    PlayerController = EnemyController->Player;
    EnemyLane = EnemyController->GetActualLane();
    // Starting from its own x, an enemy without a hero or already in his lane counts as arrived at
    // the first update.
    DestinationLaneXPosition = EnemyTransform()->position().x;
    if (PlayerController) {
        const int heroLane = PlayerController->Data.ActualLane;
        if (heroLane < EnemyLane) ChangeLaneSpeed = -ChangeLaneSpeed;
        // A hero at x 7.5 gives a destination of 6; with an Offset of 0.5, x from 5.5 to 6.5
        // counts as arrived.
        if (heroLane != EnemyLane)
            DestinationLaneXPosition =
                PlayerController->transform()->position().x - ROOT_TO_LANE_CENTRE;
    }
    MinDestinationX = DestinationLaneXPosition - Offset;
    MaxDestinationX = DestinationLaneXPosition + Offset;
}

void EnemyChangeLane::Update() {
    if (!EnemyController || IsFinished) return;
    const float x = EnemyTransform()->position().x;
    // Tested before moving, and the direction never turns, so the range should be wider than one
    // step: 0.18 at speed 9 and a frame of 0.02 s.
    if (MinDestinationX <= x && x <= MaxDestinationX) {
        ChangeState(EnemyStateEnum::Idle, true);
        return;
    }
    const float dt = platform::Time::deltaTime();
    MoveEnemy(platform::Vector3(ChangeLaneSpeed * dt, 0.f, -AdvanceSpeed * dt));
}

}  // namespace PlexaRunnerEngine
