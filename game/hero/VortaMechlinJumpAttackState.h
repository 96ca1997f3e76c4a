#pragma once

#include "game/hero/VortaJumpAttackPlayerState.h"

namespace Vorta {

// The merging alien's move from below: it flies liquid at the machine above, or leaves at once
// without one; anything else it touches meets the jump attack.
class VortaMechlinJumpAttackState : public VortaJumpAttackPlayerState {
    PLATFORM_TYPE(VortaMechlinJumpAttackState, VortaJumpAttackPlayerState)

  public:
    // A move that left at once stays human.
    void StartState() override;
    void FinishState() override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) override;
};

}  // namespace Vorta
