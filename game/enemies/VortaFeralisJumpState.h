#pragma once

#include "game/enemies/BossEnemyState.h"

namespace Vorta {

// The scientist jumps at the hero's run speed, a little shorter above a run speed of 20, and
// lands into its faster run.
class VortaFeralisJumpState : public BossEnemyState {
    PLATFORM_TYPE(VortaFeralisJumpState, BossEnemyState)

  public:
    float JumpTime = 0.f;
    float Speed = 0.f;

    void StartState() override;
    void Update() override;
};

}  // namespace Vorta
