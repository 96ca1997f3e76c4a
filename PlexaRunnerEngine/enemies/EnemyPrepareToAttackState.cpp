/*
 * Keeps the enemy's model turned to the hero: the start stores both in references, and each update
 * reads them back to turn the model.
 */
#include "PlexaRunnerEngine/enemies/EnemyPrepareToAttackState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyPrepareToAttackState,
                  "PlexaRunnerEngine.EnemyPrepareToAttackState") {
    using PlexaRunnerEngine::EnemyPrepareToAttackState;
    type.Field("MoveControllerOffset", &EnemyPrepareToAttackState::MoveControllerOffset);
}

namespace PlexaRunnerEngine {

void EnemyPrepareToAttackState::StartActions() {
    EnemyState::StartActions();
    StartWatchingHero(EnemyObject, PlayerTransform);
}

void EnemyPrepareToAttackState::Update() {
    // Has no effect before the start is complete, while paused or after the finish.
    KeepFacingHero(EnemyObject, PlayerTransform);
}

}  // namespace PlexaRunnerEngine
