#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer's end where the track forces it: its body closes and it stays where it is.
class VortaWarloxDieBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxDieBossState, BossEnemyState)

  public:
    void StartState() override;
};

}  // namespace Vorta
