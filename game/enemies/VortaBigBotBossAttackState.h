#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// A robot state with no behaviour of its own beyond the base start.
class VortaBigBotBossAttackState : public BossEnemyState {
    PLATFORM_TYPE(VortaBigBotBossAttackState, BossEnemyState)
};

}  // namespace Vorta
