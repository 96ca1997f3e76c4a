#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"

namespace PlexaRunnerEngine {

// A hurting contact absorbed: the hero turns invulnerable and the state hands over on its first
// frame; the invulnerability runs on in the controller.
class DefendPlayerState : public PlayerState {
    PLATFORM_TYPE(DefendPlayerState, PlayerState)

  public:
    float DefendingTime = 1.f;

    void Update() override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override {}
    void OnCollisionActionHurt(CollisionData& /*data*/) override {}
    void StartActions() override;
};

}  // namespace PlexaRunnerEngine
