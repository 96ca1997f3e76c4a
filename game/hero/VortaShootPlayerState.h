#pragma once

#include "game/hero/VortaRunPlayerState.h"

namespace Vorta {

// The run while the current character's special skill goes off: the skill is used once at
// the start, the hero cannot be hurt and speeds up for the defending time, and a jump or roll
// asked for meanwhile follows.
class VortaShootPlayerState : public VortaRunPlayerState {
    PLATFORM_TYPE(VortaShootPlayerState, VortaRunPlayerState)

  public:
    // Seconds left; set from the configuration at every start.
    float ShootTime = 0.5f;
    // Moves with the state's own straight acceleration instead of the run's step.
    bool shouldModifySpeed = true;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override {}
    void OnCollisionActionHurt(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void StartActions() override;
    void Update() override;

  private:
    // A "ShootSpeed" tweak of 0 for the current character keeps the run's own step.
    void ReadSpeedTweaks();
};

}  // namespace Vorta
