#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// Brings the hero down along the configured fall curve for the configured time, then hands
// over to the queued state (the fast fall by default). Landing anywhere means the run.
class FallPlayerState : public PlayerState {
    PLATFORM_TYPE(FallPlayerState, PlayerState)

  public:
    // The fall's duration in seconds.
    float FallSpeed = 0.f;
    float FallHeight = 0.f;
    platform::AnimationCurve FallCurve;
    float CurrentTime = 0.f;
    float LastHeight = 0.f;
    float LastDeltaFall = 0.f;

    void Update() override;
    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }

  protected:
    // Takes the fall's curve, height and time from the current configuration.
    void ConfigFall();
};

}  // namespace PlexaRunnerEngine
