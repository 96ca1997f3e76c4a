#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"

namespace PlexaRunnerEngine {

// Sends the hero straight down at the configured speed while he moves on at half his speed;
// landing takes the queued move, a roll by default.
class DropPlayerState : public PlayerState {
    PLATFORM_TYPE(DropPlayerState, PlayerState)

  public:
    // Units per second.
    float DropSpeed = 0.f;

    void Update() override;
    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnHitFloor(CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }
};

}  // namespace PlexaRunnerEngine
