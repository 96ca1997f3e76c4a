/*
 * Passes the enemy object and the hero's transform to StartWatchingHero on start, then the same
 * two to KeepFacingHero each frame, after the base state's own start.
 */
#include "PlexaRunnerEngine/enemies/EnemyAggroState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyAggroState, "PlexaRunnerEngine.EnemyAggroState") {
    using PlexaRunnerEngine::EnemyAggroState;
    type.Field("AggroParticlesName", &EnemyAggroState::AggroParticlesName);
}

namespace PlexaRunnerEngine {

void EnemyAggroState::StartActions() {
    EnemyState::StartActions();
    StartWatchingHero(EnemyObject, PlayerTransform);
}

void EnemyAggroState::Update() {
    KeepFacingHero(EnemyObject, PlayerTransform);
}

}  // namespace PlexaRunnerEngine
