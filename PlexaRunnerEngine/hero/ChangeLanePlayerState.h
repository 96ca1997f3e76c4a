#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"

namespace PlexaRunnerEngine {

// Moves the hero to the neighbouring lane while he runs on, snaps him onto the lane centre on
// arrival and falls when he has been off the ground long enough.
class ChangeLanePlayerState : public PlayerState {
    PLATFORM_TYPE(ChangeLanePlayerState, PlayerState)

  public:
    static constexpr float FALL_AFTER = 0.1f;

    // Anything but Right moves left.
    ChangeLaneDirection CurrentChangeDirection = ChangeLaneDirection::Right;
    float ChangeLaneSpeed = 0.f;
    float DestinationLaneXPosition = 0.f;
    float MinDestinationX = 0.f;
    float MaxDestinationX = 0.f;
    // Half-width of the arrival window.
    float Offset = 0.f;
    float ChangeLaneBrakeThreshold = 1.f;
    // Time off the ground during this lane change.
    float OffsetBeforeNotify = 0.f;
    float CurrentChangeLaneSpeed = 0.f;

    void OnJump() override;
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnCollisionActionRun(CollisionData& /*data*/) override {}
    void OnCollisionActionReturn(CollisionData& data) override;
    void OnHitFloor(CollisionData& /*data*/) override {}
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }
    void FixedUpdate() override;
    void Update() override;
    // Places the hero on the destination lane's centre, past the character mover.
    virtual void BackToCenterLane();

  protected:
    bool MovesRight() const { return CurrentChangeDirection == ChangeLaneDirection::Right; }
    static int LaneChangeId(ChangeLaneDirection direction);
};

}  // namespace PlexaRunnerEngine
