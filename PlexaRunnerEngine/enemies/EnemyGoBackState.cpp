/*
 * Pushes the enemy along positive z at a fixed speed until the configured length is used up, then
 * changes to death or idle by the health left. Speed and length are copied from the configuration
 * at the start; without one, the values already in the fields stay.
 */
#include "PlexaRunnerEngine/enemies/EnemyGoBackState.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyGoBackState, "PlexaRunnerEngine.EnemyGoBackState") {
    using PlexaRunnerEngine::EnemyGoBackState;
    type.Field("BackSpeed", &EnemyGoBackState::BackSpeed);
    type.Field("Distance", &EnemyGoBackState::Distance);
    type.Field("TotalDistance", &EnemyGoBackState::TotalDistance);
}

namespace PlexaRunnerEngine {

void EnemyGoBackState::StartActions() {
    EnemyState::StartActions();
    if (const auto* config = Config()) {
        BackSpeed = config->GoBackSpeed;
        TotalDistance = config->GoBackDistance;
    }
    // The enemy's own per-frame work stops for good.
    if (EnemyController) EnemyController->SetEnabled(false);
}

void EnemyGoBackState::Update() {
    if (!EnemyController || IsFinished) return;
    const float step = BackSpeed * platform::Time::deltaTime();
    Distance += step;
    // Tested before moving, so the step that reaches the total is not applied: with steps of 1 and
    // a total of 2.5 the enemy moves twice, and the third frame changes the state.
    if (TotalDistance <= Distance)
        ChangeState(Health() <= 0 ? EnemyStateEnum::Die : EnemyStateEnum::Idle, true);
    else
        MoveEnemy(platform::Vector3(0.f, 0.f, step));
}

}  // namespace PlexaRunnerEngine
