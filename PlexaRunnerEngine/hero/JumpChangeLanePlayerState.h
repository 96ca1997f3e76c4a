#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// A jump turned sideways: the hero moves to the neighbouring lane while he keeps rising a fixed
// step per frame, and the state ends once he is on the new lane and the jump's time is up.
class JumpChangeLanePlayerState : public PlayerState {
    PLATFORM_TYPE(JumpChangeLanePlayerState, PlayerState)

  public:
    // Anything but Right moves left.
    ChangeLaneDirection CurrentChangeDirection = ChangeLaneDirection::Right;
    float ChangeLaneSpeed = 0.f;
    float DestinationLaneXPosition = 0.f;
    float MinDestinationX = 0.f;
    float MaxDestinationX = 0.f;
    float Offset = 0.f;
    float CurrentChangeLaneSpeed = 0.f;
    float CurrentJumpSpeed = 0.f;
    bool LaneReached = false;
    // Below this distance to the lane centre the sideways speed shrinks with the distance.
    float ChangeLaneBrakeThreshold = 1.f;
    float JumpTime = 0.f;
    // What is left to climb to the apex of the jump this one interrupted.
    float JumpHeight = 0.f;
    float CurrentTime = 0.f;
    float LastHeight = 0.f;
    platform::AnimationCurve JumpCurve;
    // Rise per frame, not per second.
    float FallSpeed = 0.05f;

    virtual void ConfigJump();
    void Update() override;
    void OnJump() override {}
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnCollisionActionReturn(CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }

  protected:
    bool MovesRight() const { return CurrentChangeDirection == ChangeLaneDirection::Right; }
    // This frame's sideways step; places the hero on the lane centre once he is within the
    // arrival window.
    float SidewaysStep(float dt);
    // The jump is over, the hero being at height `y` at the start of the frame.
    virtual bool HasEnded(float /*y*/) const { return CurrentTime > JumpTime && LaneReached; }
    virtual void End();
    virtual float Rise() const { return FallSpeed; }
};

}  // namespace PlexaRunnerEngine
