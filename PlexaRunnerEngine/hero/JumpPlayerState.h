#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// Raises the hero along the configured height curve for the configured time while he runs on,
// then hands over to the queued state (the fall by default).
class JumpPlayerState : public PlayerState {
    PLATFORM_TYPE(JumpPlayerState, PlayerState)

  public:
    // The jump's duration in seconds.
    float JumpSpeed = 0.f;
    float JumpHeight = 0.f;
    // Share of JumpHeight reached at each normalised time.
    platform::AnimationCurve JumpCurve;
    float CurrentTime = 0.f;
    float LastHeight = 0.f;

    virtual void ConfigJump();
    void Update() override;
    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnHitFloor(CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }
};

}  // namespace PlexaRunnerEngine
