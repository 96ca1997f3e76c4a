#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"

namespace PlexaRunnerEngine {

// The framework's run: forward at a speed that grows to its cap, pulled to the lane centre,
// falling once the ground has been missing long enough.
class RunPlayerState : public PlayerState {
    PLATFORM_TYPE(RunPlayerState, PlayerState)

  public:
    // Seconds without ground after which the run falls.
    static constexpr float FALL_AFTER = 0.1f;

    float RunSpeed = 0.f;
    float MaxSpeed = 0.f;
    float Acceleration = 0.f;
    float CurrentSpeed = 0.f;
    // Time without ground, summed over the whole run.
    float OffsetBeforeNotify = 0.f;

    void OnJump() override;
    void OnRoll() override;
    void OnHitFloor(CollisionData& /*data*/) override {}
    void StartActions() override;
    void FinishActions() override;
    void FixedUpdate() override;
    void Update() override;

  protected:
    // Started, not finished, not paused, with a controller.
    bool IsRunning() const;
    // Speeds up by the frame's share of the acceleration, up to the cap.
    void Accelerate(float dt);
    // Adds airborne time; once it reaches `limit` the run stops moving the hero and falls.
    void CountAirborne(float dt, float limit);
};

}  // namespace PlexaRunnerEngine
