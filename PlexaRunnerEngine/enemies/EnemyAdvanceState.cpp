/*
 * Moves the enemy along negative z each frame, by speed times frame time: at speed 4 and a frame
 * of 0.02 s, by 0.08.
 */
#include "PlexaRunnerEngine/enemies/EnemyAdvanceState.h"

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyAdvanceState, "PlexaRunnerEngine.EnemyAdvanceState") {
    type.Field("AdvanceSpeed", &PlexaRunnerEngine::EnemyAdvanceState::AdvanceSpeed);
}

namespace PlexaRunnerEngine {

void EnemyAdvanceState::StartActions() {
    EnemyState::StartActions();
    // The config's speed replaces the authored one, which stays in use only without a config.
    if (const auto* config = Config()) AdvanceSpeed = config->AdvanceSpeed;
}

void EnemyAdvanceState::Update() {
    MoveEnemy(platform::Vector3(0.f, 0.f, -AdvanceSpeed * platform::Time::deltaTime()));
}

}  // namespace PlexaRunnerEngine
