#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"

namespace PlexaRunnerEngine {

// Rolls off the wall into the neighbouring lane: drops at the configured drop speed and runs at
// half speed while moving sideways at a constant speed, snaps onto the lane centre inside the
// arrival window and ends a frame later, or on landing. Walls met on the way change nothing.
class WallRunRollPlayerState : public PlayerState {
    PLATFORM_TYPE(WallRunRollPlayerState, PlayerState)

  public:
    // Anything but Right moves left.
    ChangeLaneDirection CurrentChangeDirection = ChangeLaneDirection::Right;
    // Half-width of the arrival window.
    float Offset = 0.f;

    float ChangeLaneSpeed = 0.f;
    float DestinationLaneXPosition = 0.f;
    float MinDestinationX = 0.f;
    float MaxDestinationX = 0.f;
    float CurrentChangeLaneSpeed = 0.f;
    float CurrentJumpSpeed = 0.f;
    bool LaneReached = false;
    float DropSpeed = 0.f;

    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnCollisionActionReturn(CollisionData& /*data*/) override {}
    void OnHitFloor(CollisionData& /*data*/) override { ApplyTransitionOnFinish(); }
    void StartActions() override;
    void Update() override;

  protected:
    bool MovesRight() const { return CurrentChangeDirection == ChangeLaneDirection::Right; }
};

}  // namespace PlexaRunnerEngine
