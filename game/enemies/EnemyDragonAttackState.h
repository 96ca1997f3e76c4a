#pragma once

#include "game/enemies/VortaEnemyAttackState.h"

namespace Vorta {

// The dragon's attack: the game's melee attack under the dragon templates' own id.
class EnemyDragonAttackState : public VortaEnemyAttackState {
    PLATFORM_TYPE(EnemyDragonAttackState, VortaEnemyAttackState)
};

}  // namespace Vorta
