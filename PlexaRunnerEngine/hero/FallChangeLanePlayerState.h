#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/math/AnimationCurve.h"

namespace PlexaRunnerEngine {

// Falls sideways into the neighbouring lane at a constant speed, dropping a fixed step per
// frame, and hands over to the queued state on reaching the lane (the fall by default).
class FallChangeLanePlayerState : public PlayerState {
    PLATFORM_TYPE(FallChangeLanePlayerState, PlayerState)

  public:
    // Anything but Right moves left.
    ChangeLaneDirection CurrentChangeDirection = ChangeLaneDirection::Right;
    float ChangeLaneSpeed = 0.f;
    float DestinationLaneXPosition = 0.f;
    float MinDestinationX = 0.f;
    float MaxDestinationX = 0.f;
    float Offset = 0.f;
    // Per frame, not per second.
    float DeltaFall = -0.15f;
    float CurrentChangeLaneSpeed = 0.f;
    float CurrentJumpSpeed = 0.f;
    bool LaneReached = false;
    float FallSpeed = 0.f;
    float FallHeight = 0.f;
    platform::AnimationCurve FallCurve;
    float CurrentTime = 0.f;
    float LastHeight = 0.f;
    float LastDeltaFall = 0.f;

    void Update() override;
    // Places the hero on the destination lane's centre, past the character mover.
    virtual void BackToCenterLane();
    void OnJump() override {}
    void OnRoll() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnCollisionActionReturn(CollisionData& data) override;
    void StartActions() override;
    void FinishActions() override { PlayerState::FinishActions(); }

  protected:
    bool MovesRight() const { return CurrentChangeDirection == ChangeLaneDirection::Right; }
};

}  // namespace PlexaRunnerEngine
