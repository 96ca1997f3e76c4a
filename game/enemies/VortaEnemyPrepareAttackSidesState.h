#pragma once

#include "PlexaRunnerEngine/enemies/EnemyPrepareToAttackState.h"

namespace Vorta {

// Faces the hero before a side attack.
class VortaEnemyPrepareAttackSidesState : public PlexaRunnerEngine::EnemyPrepareToAttackState {
    PLATFORM_TYPE(VortaEnemyPrepareAttackSidesState, PlexaRunnerEngine::EnemyPrepareToAttackState)
};

}  // namespace Vorta
