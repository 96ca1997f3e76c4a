#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/CollisionFlags.h"

namespace PlexaRunnerEngine {

// Runs the hero along a wall beside him: pressed into it a fixed step per frame, rising along
// the configured curve, forward at the hero's speed, until the configured distance is run
// (unless the wall run is endless), the wall is lost after the rise time, or a gesture leads
// off. He leaves the wall by a jump, a roll, a fall or a crossing to the opposite wall, each
// away from the side the wall stands on. Touching the floor or the wall itself changes
// nothing; other collision actions keep their base reactions.
class WallRunPlayerState : public PlayerState {
    PLATFORM_TYPE(WallRunPlayerState, PlayerState)

  public:
    // The side the wall stands on; anything but Left is the right.
    ChangeLaneDirection CurrentWallDirection = ChangeLaneDirection::Right;
    // Per frame, not per second; its sign is set at start to point into the wall.
    float FixVelocityToWall = 0.025f;

    // Seconds of the rise.
    float WallRunTime = 0.f;
    float WallRunHeight = 0.f;
    platform::AnimationCurve WallRunCurve;
    // Forward distance left to run on the wall.
    float WallRunDistance = 0.f;
    float CurrentTime = 0.f;
    float LastHeight = 0.f;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void OnChangeLane(ChangeLaneDirection direction) override;
    void OnHitFloor(CollisionData& /*data*/) override {}
    void OnCollisionActionReturn(CollisionData& /*data*/) override {}
    void StartActions() override;
    void FixedUpdate() override;
    void Update() override;
    // Leaves the wall by the queued state (the fall away from it), the jump target cleared.
    virtual void ApplyTransitionOnFinishWall();

  protected:
    bool WallOnLeft() const { return CurrentWallDirection == ChangeLaneDirection::Left; }
    // The side away from the wall.
    ChangeLaneDirection AwayFromWall() const;
    // This frame's climb; advances the rise.
    virtual float VerticalStep(float dt);
    // After the rise, the last move's contacts `flags` no longer hold the hero on the wall.
    virtual bool LostWall(platform::CollisionFlags flags) const {
        return flags == platform::CollisionFlags::None;
    }
};

}  // namespace PlexaRunnerEngine
