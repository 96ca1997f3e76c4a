#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The sorcerer on the ground, its body open to the hero and its aura hidden; while ground shots
// remain it charges one once its idle time is out, otherwise it stays.
class VortaWarloxGroundIdleBossState : public BossEnemyState {
    PLATFORM_TYPE(VortaWarloxGroundIdleBossState, BossEnemyState)

  public:
    float IdleTime = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
